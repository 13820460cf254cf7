#pragma once
// The settings store: an INI file whose one section has the empty name ("[]").
// Every read and write goes straight to the file; there is no cache. A write
// changes only the line it sets (or adds one): every other byte of the file,
// whatever its encoding or line endings, stays as it was.
#include <QString>

class TSettings {
public:
    explicit TSettings(const QString& configFile);

    QString GetSetting(const QString& key, const QString& def) const;
    QString GetSetting(const QString& key, const char* def) const { return GetSetting(key, QString::fromUtf8(def)); }
    int GetSetting(const QString& key, int def) const;
    bool GetSetting(const QString& key, bool def) const;
    double GetSetting(const QString& key, double def) const;

    // Raise RbError "Unable to write to <path>" when the file cannot be written.
    void SaveSetting(const QString& key, const QString& value);
    void SaveSetting(const QString& key, const char* value) { SaveSetting(key, QString::fromUtf8(value)); }
    void SaveSetting(const QString& key, int value);
    void SaveSetting(const QString& key, bool value);
    void SaveSetting(const QString& key, double value);

    // What is wrong with the file as it stands (cannot be read, or how many
    // lines are not INI lines), as one message for a report at start-up;
    // empty when all is well.
    QString problem() const;

    const QString& fileName() const { return path_; }

    static constexpr int kMaxValueLength = 2047;

private:
    bool readValue(const QString& key, QString& value) const;

    QString path_;
};

// Integer read of the store: decimal, or hexadecimal after "0x" or "$".
bool parseSettingInt(const QString& text, int& value);
