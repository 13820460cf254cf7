#include "Settings.h"

#include "Errors.h"
#include "NumberText.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool isSectionHeader(const QString& trimmed)
{
    return trimmed.startsWith(u'[') && trimmed.endsWith(u']');
}

bool isEmptySection(const QString& trimmed)
{
    return isSectionHeader(trimmed) && trimmed.mid(1, trimmed.size() - 2).trimmed().isEmpty();
}

QString keyOf(const QString& line)
{
    const auto eq = line.indexOf(u'=');
    return eq < 0 ? QString() : line.left(eq).trimmed();
}

QStringList readLines(const QString& path, bool* readable = nullptr)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (readable)
            *readable = !f.exists();
        return {};
    }
    if (readable)
        *readable = true;
    QString text = QString::fromUtf8(f.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.pop_back();
    return lines;
}

} // namespace

TSettings::TSettings(const QString& configFile)
    : path_(configFile)
{
}

bool TSettings::readValue(const QString& key, QString& value) const
{
    bool inSection = false;
    for (const QString& line : readLines(path_)) {
        const QString t = line.trimmed();
        if (isSectionHeader(t)) {
            inSection = isEmptySection(t);
            continue;
        }
        if (!inSection || keyOf(line).compare(key, Qt::CaseInsensitive) != 0)
            continue;
        QString v = line.mid(line.indexOf(u'=') + 1).trimmed();
        if (v.size() >= 2 && ((v.front() == u'"' && v.back() == u'"') || (v.front() == u'\'' && v.back() == u'\'')))
            v = v.mid(1, v.size() - 2);
        value = v.left(kMaxValueLength);
        return true;
    }
    return false;
}

QString TSettings::GetSetting(const QString& key, const QString& def) const
{
    QString v;
    return readValue(key, v) ? v : def;
}

bool parseSettingInt(const QString& text, int& value)
{
    const QString t = text.trimmed();
    bool ok = false;
    qlonglong v = 0;
    if (t.startsWith(u'$'))
        v = t.mid(1).toLongLong(&ok, 16);
    else if (t.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive))
        v = t.mid(2).toLongLong(&ok, 16);
    else
        v = t.toLongLong(&ok, 10);
    if (!ok || v < INT32_MIN || v > UINT32_MAX)
        return false;
    value = int(qint32(quint32(v))); // hexadecimal may spell a negative value
    if (!t.startsWith(u'$') && !t.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive) && v > INT32_MAX)
        return false;
    return true;
}

int TSettings::GetSetting(const QString& key, int def) const
{
    int v = def;
    return parseSettingInt(GetSetting(key, QString()), v) ? v : def;
}

bool TSettings::GetSetting(const QString& key, bool def) const
{
    return GetSetting(key, def ? 1 : 0) != 0;
}

double TSettings::GetSetting(const QString& key, double def) const
{
    const QString text = GetSetting(key, numtext::general(def));
    double v = 0;
    if (!numtext::tryToDouble(text, v))
        throw ConvertError(QStringLiteral("'%1' is not a valid floating point value for Double type").arg(text).toStdString());
    return v;
}

void TSettings::SaveSetting(const QString& key, const QString& value)
{
    QStringList lines = readLines(path_);
    int sectionStart = -1;
    int insertAt = -1;
    bool replaced = false;
    bool inSection = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QString t = lines[i].trimmed();
        if (isSectionHeader(t)) {
            if (inSection && insertAt < 0)
                insertAt = i;
            inSection = isEmptySection(t);
            if (inSection && sectionStart < 0)
                sectionStart = i;
            continue;
        }
        if (inSection && keyOf(lines[i]).compare(key, Qt::CaseInsensitive) == 0) {
            lines[i] = key + u'=' + value;
            replaced = true;
            break;
        }
    }
    if (!replaced) {
        if (sectionStart < 0) {
            lines.append(QStringLiteral("[]"));
            lines.append(key + u'=' + value);
        } else {
            // After the section's last non-blank line.
            int at = insertAt < 0 ? int(lines.size()) : insertAt;
            while (at > sectionStart + 1 && lines[at - 1].trimmed().isEmpty())
                --at;
            lines.insert(at, key + u'=' + value);
        }
    }
    // Written to a temporary file and renamed, so a failed write never
    // leaves a half-written settings file behind.
    // A read-only file stays untouched, even for a user (root) whom the
    // system would let replace it.
    const QFileInfo info(path_);
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner))
        throw RbError(QStringLiteral("Unable to write to %1").arg(path_).toStdString());
    QSaveFile f(path_);
    const QByteArray data = (lines.join(u'\n') + u'\n').toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
        throw RbError(QStringLiteral("Unable to write to %1").arg(path_).toStdString());
}

void TSettings::SaveSetting(const QString& key, int value)
{
    SaveSetting(key, QString::number(value));
}

void TSettings::SaveSetting(const QString& key, bool value)
{
    SaveSetting(key, QString::fromLatin1(value ? "1" : "0"));
}

void TSettings::SaveSetting(const QString& key, double value)
{
    SaveSetting(key, numtext::general(value));
}

QStringList TSettings::problems() const
{
    QStringList found;
    bool readable = true;
    const QStringList lines = readLines(path_, &readable);
    if (!readable)
        return {QStringLiteral("Unable to read %1; the default settings are used").arg(path_)};
    for (int i = 0; i < lines.size(); ++i) {
        const QString t = lines[i].trimmed();
        if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'#') || isSectionHeader(t) || t.contains(u'='))
            continue;
        found << QStringLiteral("The settings file %1 is damaged at line %2; that line is ignored").arg(path_).arg(i + 1);
    }
    return found;
}
