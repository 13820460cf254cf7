#pragma once
// The About box: icon, product name, version, copyright and comments from the
// executable's own version block, and the operating system it runs on.
#include "VersionData.h"

#include <QDialog>

class QLabel;

// The Windows version name for a build number; "Undefined" for any other.
QString GetOS(int build);
// The text for the running system: GetOS on Windows, the system's own
// product name elsewhere.
QString runningOsName();

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* owner);

private:
    void FormCreate();

    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    QLabel* Comments;
    QLabel* LabelOS;
    TEXEVersionData VersioData;
};
