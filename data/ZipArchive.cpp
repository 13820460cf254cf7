/*
 * Unpacks a ZIP archive in two passes: the first checks and normalises every entry name, the
 * second writes the entries by the same indexes. Failures leave through fail() as an RbError, and
 * the closers release the libzip handles on the way out.
 */
#include "ZipArchive.h"

#include "Errors.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <zip.h>

#include <memory>

namespace ziparchive {

namespace {

[[noreturn]] void fail(const QString& message)
{
    throw RbError(message.toStdString());
}

QString zipMessage(zip_error_t* error)
{
    return QString::fromUtf8(zip_error_strerror(error));
}

// zip_discard closes the archive without writing anything back to it.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

// Used by both the check and the extraction, so the name tested is the name written: "a\b.txt"
// becomes "a/b.txt" in both.
QString normalised(const QString& entryName)
{
    QString name = entryName;
    name.replace(u'\\', u'/');
    return name;
}

// Expects a name that has passed staysInside and been normalised, since it does no check of its
// own.
void extractEntry(zip_t* archive, zip_uint64_t index, const QString& name, const QString& zipFile, const QDir& into)
{
    const QString target = into.absoluteFilePath(name);
    if (name.endsWith(u'/')) {
        if (!QDir().mkpath(target))
            fail(QStringLiteral("Cannot create the folder %1").arg(target));
        return;
    }
    // An archive need not list its folders as entries, so the parents are created here.
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        fail(QStringLiteral("Cannot create the folder %1").arg(QFileInfo(target).absolutePath()));

    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, index, 0));
    if (!entry)
        fail(QStringLiteral("Cannot read %1 from the archive %2: %3").arg(name, zipFile, zipMessage(zip_get_error(archive))));
    // If an exception leaves before commit(), the destructor drops the temporary file and an
    // existing target stays as it was.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        fail(QStringLiteral("Cannot create the file %1: %2").arg(target, out.errorString()));
    char buffer[64 * 1024];
    for (;;) {
        // A read returns at most one buffer, 65536 bytes, so a 100000-byte entry needs at least
        // two reads before the 0 that ends it.
        const zip_int64_t n = zip_fread(entry.get(), buffer, sizeof buffer);
        if (n < 0) // a damaged stream or a checksum that does not match
            fail(QStringLiteral("Cannot read %1 from the archive %2: %3")
                     .arg(name, zipFile, zipMessage(zip_file_get_error(entry.get()))));
        if (n == 0)
            break;
        if (out.write(buffer, n) != n)
            fail(QStringLiteral("Cannot write the file %1: %2").arg(target, out.errorString()));
    }
    if (!out.commit())
        fail(QStringLiteral("Cannot write the file %1: %2").arg(target, out.errorString()));
}

} // namespace

bool staysInside(const QString& entryName)
{
    const QString name = normalised(entryName);
    if (name.isEmpty() || name.startsWith(u'/'))
        return false;
    // Refuses "C:x" as well as "C:/x", since a drive letter alone already leads away from the
    // folder.
    if (name.size() >= 2 && name[1] == u':' && name[0].isLetter())
        return false;
    // Compares whole steps: "a/../b" is refused even though it would end up inside, while "a..b"
    // passes.
    for (const QString& step : name.split(u'/'))
        if (step == u"..")
            return false;
    return true;
}

void extractAll(const QString& zipFile, const QString& folder)
{
    int code = 0;
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open(QFile::encodeName(zipFile).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive) {
        // There is no archive to ask for its error, so one is built from the code. Its text is
        // copied before zip_error_fini frees it.
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString message = zipMessage(&error);
        zip_error_fini(&error);
        fail(QStringLiteral("The archive %1 cannot be opened: %2").arg(zipFile, message));
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    QStringList names;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(archive.get(), zip_uint64_t(i), 0);
        // A name that cannot be read becomes empty, which staysInside refuses.
        const QString name = raw ? QString::fromUtf8(raw) : QString();
        if (!staysInside(name))
            fail(QStringLiteral("The archive %1 holds the entry \"%2\", which would be written outside %3; nothing was extracted")
                     .arg(zipFile, name, folder));
        names << normalised(name);
    }
    const QDir into(folder);
    // A failure in this pass leaves the entries already written in place.
    for (zip_int64_t i = 0; i < count; ++i)
        extractEntry(archive.get(), zip_uint64_t(i), names[i], zipFile, into);
}

} // namespace ziparchive
