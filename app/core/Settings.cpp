#include "Settings.h"

#include "Errors.h"
#include "NumberText.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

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

// One line of the file: its bytes as they stand, and its text for reading.
struct Line {
    QByteArray bytes;  // without the line ending
    QByteArray ending; // "\n", "\r\n", or nothing for a last line without one
    QString text;
};

QString decodeLine(const QByteArray& bytes)
{
    // A line that is not UTF-8 (an older editor's Latin-1) still reads as
    // what its writer meant. A byte-order mark before the first line is not
    // part of its text.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QList<Line> readLines(const QString& path, bool* readable = nullptr)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (readable)
            *readable = !f.exists();
        return {};
    }
    if (readable)
        *readable = true;
    const QByteArray data = f.readAll();
    QList<Line> lines;
    for (qsizetype start = 0; start < data.size();) {
        qsizetype end = data.indexOf('\n', start);
        Line line;
        qsizetype next = end + 1;
        if (end < 0) {
            end = next = data.size();
        } else if (end > start && data[end - 1] == '\r') {
            --end;
            line.ending = QByteArrayLiteral("\r\n");
        } else {
            line.ending = QByteArrayLiteral("\n");
        }
        line.bytes = data.mid(start, end - start);
        line.text = decodeLine(line.bytes);
        lines.append(std::move(line));
        start = next;
    }
    return lines;
}

bool isSettingLine(const QString& trimmed)
{
    return trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#') || isSectionHeader(trimmed)
        || trimmed.contains(u'=');
}

} // namespace

TSettings::TSettings(const QString& configFile)
    : path_(configFile)
{
}

bool TSettings::readValue(const QString& key, QString& value) const
{
    bool inSection = false;
    for (const Line& l : readLines(path_)) {
        const QString& line = l.text;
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
    QList<Line> lines = readLines(path_);
    const QByteArray setting = (key + u'=' + value).toUtf8();
    int sectionStart = -1;
    int insertAt = -1;
    bool replaced = false;
    bool inSection = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QString t = lines[i].text.trimmed();
        if (isSectionHeader(t)) {
            if (inSection && insertAt < 0)
                insertAt = i;
            inSection = isEmptySection(t);
            if (inSection && sectionStart < 0)
                sectionStart = i;
            continue;
        }
        if (inSection && keyOf(lines[i].text).compare(key, Qt::CaseInsensitive) == 0) {
            lines[i].bytes = setting;
            replaced = true;
            break;
        }
    }
    if (!replaced) {
        // New lines end as the file's lines already do.
        QByteArray ending = QByteArrayLiteral("\n");
        for (const Line& l : lines)
            if (!l.ending.isEmpty()) {
                ending = l.ending;
                break;
            }
        const auto insert = [&](int at, const QByteArray& bytes) {
            if (at > 0 && lines[at - 1].ending.isEmpty())
                lines[at - 1].ending = ending;
            lines.insert(at, Line{bytes, ending, {}});
        };
        if (sectionStart < 0) {
            insert(int(lines.size()), QByteArrayLiteral("[]"));
            insert(int(lines.size()), setting);
        } else {
            // After the section's last non-blank line.
            int at = insertAt < 0 ? int(lines.size()) : insertAt;
            while (at > sectionStart + 1 && lines[at - 1].text.trimmed().isEmpty())
                --at;
            insert(at, setting);
        }
    }
    // Written to a temporary file and renamed, so a failed write never
    // leaves a half-written settings file behind.
    // A read-only file stays untouched, even for a user (root) whom the
    // system would let replace it.
    const QFileInfo info(path_);
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner))
        throw RbError(QStringLiteral("Unable to write to %1").arg(path_).toStdString());
    QByteArray data;
    for (const Line& l : lines)
        data += l.bytes + l.ending;
    QSaveFile f(path_);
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

QString TSettings::problem() const
{
    bool readable = true;
    const QList<Line> lines = readLines(path_, &readable);
    if (!readable)
        return QStringLiteral("Unable to read %1; the default settings are used").arg(path_);
    const auto ignored = std::count_if(lines.begin(), lines.end(),
                                       [](const Line& l) { return !isSettingLine(l.text.trimmed()); });
    if (ignored == 0)
        return {};
    if (ignored == 1)
        return QStringLiteral("The settings file %1 is damaged: 1 line that is not a setting was ignored").arg(path_);
    return QStringLiteral("The settings file %1 is damaged: %2 lines that are not settings were ignored")
        .arg(path_, QString::number(ignored));
}
