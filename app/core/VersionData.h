#pragma once
// The version block the build writes into the executable, and its reader.
#include <QString>

struct TEXEVersionData {
    QString CompanyName;
    QString FileDescription;
    QString FileVersion;
    QString InternalName;
    QString LegalCopyright;
    QString LegalTrademarks;
    QString OriginalFileName;
    QString ProductName;
    QString ProductVersion;
    QString Comments;
    QString PrivateBuild;
    QString SpecialBuild;
};

// Reads the block from any file; raises RbError when the file cannot be read
// or holds no block.
TEXEVersionData GetEXEVersionData(const QString& fileName);
