#include "FileExport.h"

#include "Errors.h"
#include "UiServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace fileexport {

namespace {

bool reachesOutside(const QString& name)
{
    return name.contains(u'/') || name.contains(u'\\') || name.contains(QStringLiteral(".."));
}

QString plainName(const QString& typed, std::initializer_list<const char*> extensions)
{
    QString name = typed.trimmed();
    for (const char* extension : extensions) {
        if (name.endsWith(QLatin1String(extension), Qt::CaseInsensitive)) {
            name.chop(qsizetype(std::strlen(extension)));
            break;
        }
    }
    return name.trimmed();
}

} // namespace

std::optional<QString> askName(const QString& caption, const QString& prompt, const QString& what,
                               std::initializer_list<const char*> extensions)
{
    const auto typed = ui().inputQuery(caption, prompt, QString());
    if (!typed)
        return std::nullopt;
    const QString name = plainName(*typed, extensions);
    if (name.isEmpty()) {
        ui().message(QStringLiteral("The name is blank: enter a name for ") + what);
        return std::nullopt;
    }
    // The name is a file in the export's folder, never a path elsewhere.
    if (reachesOutside(name)) {
        ui().message(QStringLiteral("The name \"%1\" may not contain \"/\", \"\\\" or \"..\": enter a plain file name")
                         .arg(name));
        return std::nullopt;
    }
    return name;
}

namespace {

std::filesystem::path fsPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

[[noreturn]] void cannotCreate(const QString& path, const QString& reason)
{
    throw RbError(
        QStringLiteral("Cannot create file \"%1\". %2. No file was changed.").arg(QDir::toNativeSeparators(path), reason)
            .toStdString());
}

// "x.asc" or "x.asc", "x.cir" and "x.s2p", as one names them.
QString namesOf(const QStringList& names)
{
    QStringList quoted;
    for (const QString& n : names)
        quoted << u'"' + n + u'"';
    if (quoted.size() < 2)
        return quoted.join(QString());
    const QString last = quoted.takeLast();
    return quoted.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

bool replaceAllowed(const std::vector<File>& files)
{
    QStringList existing;
    QString folder;
    for (const File& f : files) {
        const QFileInfo info(f.path);
        if (!info.exists())
            continue;
        // Nothing renames a file over a folder: said before anything is asked.
        if (info.isDir())
            cannotCreate(f.path, QString::fromStdString(std::make_error_code(std::errc::is_a_directory).message()));
        existing << info.fileName();
        folder = QDir::toNativeSeparators(info.absolutePath());
    }
    if (existing.isEmpty())
        return true;
    const QString text = existing.size() == 1
                             ? QStringLiteral("%1 already exists in %2. Replace it?").arg(namesOf(existing), folder)
                             : QStringLiteral("%1 already exist in %2. Replace them?").arg(namesOf(existing), folder);
    return ui().messageDlg(nullptr, text, DlgKind::Confirmation, mbYes | mbNo) == mbYes;
}

// A new file beside the target, with the permissions a new file gets (the
// target's own when it exists), the bytes written and on the disk; its path.
QString writeTemporary(const File& f)
{
    const QFileInfo target(f.path);
    QFile file;
    for (int attempt = 0;; ++attempt) {
        file.setFileName(target.absolutePath() + QStringLiteral("/.") + target.fileName() + u'.'
                         + QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".part"));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            break;
        // Only a name taken already is worth another try.
        if (!file.exists() || attempt == 20)
            cannotCreate(f.path, file.errorString());
    }
    const auto fail = [&](const QString& reason) {
        file.close();
        file.remove();
        cannotCreate(f.path, reason);
    };
    if (target.exists() && !file.setPermissions(target.permissions()))
        fail(file.errorString());
    // A write cut short says nothing of why; the next one, of what is left,
    // fails with the system's reason (a full disk, a file too large).
    for (qsizetype written = 0; written < f.bytes.size();) {
        const qint64 n = file.write(f.bytes.constData() + written, f.bytes.size() - written);
        if (n <= 0)
            fail(file.errorString());
        written += qsizetype(n);
    }
#ifdef Q_OS_UNIX
    // Complete on the disk before it takes the target's name.
    if (::fsync(file.handle()) != 0)
        fail(QString::fromLocal8Bit(std::strerror(errno)));
#endif
    file.close();
    if (file.error() != QFileDevice::NoError)
        fail(file.errorString());
    return file.fileName();
}

} // namespace

bool writeAll(const std::vector<File>& files)
{
    if (!replaceAllowed(files))
        return false;
    std::vector<QString> temporaries;
    const auto removeTemporaries = [&](size_t from) {
        for (size_t i = from; i < temporaries.size(); ++i)
            QFile::remove(temporaries[i]);
    };
    try {
        for (const File& f : files)
            temporaries.push_back(writeTemporary(f));
    } catch (const RbError&) {
        removeTemporaries(0);
        throw;
    }
    // Every file is complete beside its target: a rename within one folder
    // replaces the target in one step, and what could stop it (a folder in
    // the way, no permission) has been met already.
    for (size_t i = 0; i < files.size(); ++i) {
        std::error_code ec;
        std::filesystem::rename(fsPath(temporaries[i]), fsPath(files[i].path), ec);
        if (ec) {
            removeTemporaries(i);
            throw RbError(QStringLiteral("Cannot create file \"%1\". %2")
                              .arg(QDir::toNativeSeparators(files[i].path), QString::fromStdString(ec.message()))
                              .toStdString());
        }
    }
    return true;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    return writeAll({{path, bytes}});
}

} // namespace fileexport
