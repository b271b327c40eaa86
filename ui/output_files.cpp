#include "output_files.h"

#include "core/errors.h"
#include "core/isolated_text.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace ui {

namespace {

// A name may come from the user (an exported figure's): set apart, it cannot turn the message
// around it. The reason (an errno value) is given where the system's says more than the message.
[[noreturn]] void cannotCreate(const QString &name, int error = 0)
{
    std::string message = "Cannot create file " + core::isolatedText(name.toStdString());
    if (error != 0)
        message += ": " + QString::fromLocal8Bit(std::strerror(error)).toStdString();
    throw core::OutputError(message);
}

[[noreturn]] void cannotWrite(const QString &name, int error)
{
    throw core::OutputError("Cannot write file " + core::isolatedText(name.toStdString()) + ": "
                            + QString::fromLocal8Bit(std::strerror(error)).toStdString());
}

// Where the bytes go: the file the name leads to, and whether it exists yet.
struct Destination
{
    QByteArray path;
    QByteArray folder;
    bool exists = false;
    struct stat status
    {
    };
};

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// A name that is nothing yet is created; a regular file is replaced; a link is followed to
// the regular file it leads to. Anything else is no file to replace.
Destination destinationOf(const QString &name)
{
    Destination to;
    to.path = QFile::encodeName(name);
    struct stat status
    {
    };
    if (lstat(to.path.constData(), &status) != 0) {
        // A name of the user's can be longer than the system takes, which says so.
        if (errno == ENAMETOOLONG)
            cannotCreate(name, errno);
        if (errno != ENOENT)
            cannotCreate(name);
    } else if (S_ISLNK(status.st_mode)) {
        const std::unique_ptr<char, decltype(&std::free)> real(
                realpath(to.path.constData(), nullptr), &std::free);
        if (!real || stat(real.get(), &status) != 0 || !S_ISREG(status.st_mode))
            cannotCreate(name);
        to.path = real.get();
        to.exists = true;
        to.status = status;
    } else if (S_ISREG(status.st_mode)) {
        to.exists = true;
        to.status = status;
    } else {
        cannotCreate(name);
    }
    to.folder = folderOf(to.path);
    return to;
}

bool inOneOfMyGroups(gid_t group)
{
    if (group == getegid())
        return true;
    std::vector<gid_t> groups(size_t(std::max(getgroups(0, nullptr), 0)));
    const int count = getgroups(int(groups.size()), groups.data());
    return std::find(groups.begin(), groups.begin() + std::max(count, 0), group)
            != groups.begin() + std::max(count, 0);
}

// The system decides for every user: owner, groups, access lists, a read-only file system. The
// administrator, whom the system lets write anyway, is held to the permission bits as well: a
// file or folder marked read-only is not written behind its owner's back.
bool mayWrite(const QByteArray &path, bool folder)
{
    const int access = folder ? W_OK | X_OK : W_OK;
    if (faccessat(AT_FDCWD, path.constData(), access, AT_EACCESS) != 0)
        return false;
    if (geteuid() != 0)
        return true;
    struct stat status
    {
    };
    if (stat(path.constData(), &status) != 0)
        return false;
    if (status.st_uid == 0)
        return status.st_mode & S_IWUSR;
    if (inOneOfMyGroups(status.st_gid))
        return status.st_mode & S_IWGRP;
    return status.st_mode & S_IWOTH;
}

// The name cut to at most the given bytes, at the start of a character, so that what is left
// is still whole characters.
QByteArray cutToFit(QByteArray name, qsizetype bytes)
{
    if (name.size() <= bytes)
        return name;
    qsizetype cut = bytes;
    while (cut > 0 && (uchar(name[cut]) & 0xC0) == 0x80)
        --cut;
    name.truncate(cut);
    return name;
}

// The temporary file: removed again unless it took the destination's place.
class TemporaryFile
{
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;
    ~TemporaryFile()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        if (!m_path.isEmpty())
            unlink(m_path.constData());
    }

    // A new hidden file beside the destination, with the permissions a new file gets. A name
    // may have at most NAME_MAX bytes, so a long destination's name is cut in the hidden one.
    bool create(const Destination &to)
    {
        const QByteArray base = to.path.mid(to.path.lastIndexOf('/') + 1);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray suffix =
                    '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
            const QByteArray path =
                    to.folder + '/' + cutToFit('.' + base, NAME_MAX - suffix.size()) + suffix;
            m_descriptor = open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_descriptor >= 0) {
                m_path = path;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    int descriptor() const { return m_descriptor; }
    const QByteArray &path() const { return m_path; }

    // Closes the file, reporting an error the file system keeps until then.
    bool close()
    {
        const int descriptor = std::exchange(m_descriptor, -1);
        return ::close(descriptor) == 0;
    }

    // The file now has the destination's name; nothing is left to remove.
    void keep() { m_path.clear(); }

private:
    int m_descriptor = -1;
    QByteArray m_path;
};

// Every byte, or the reason why not: a write may stop short (a disk filling up) and the next
// one then says why.
void writeAll(const QString &name, int descriptor, const QByteArray &bytes)
{
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t n =
                write(descriptor, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            cannotWrite(name, errno);
        }
        written += n;
    }
}

} // namespace

void saveFileAtomically(const QString &name, const QByteArray &bytes)
{
    const Destination to = destinationOf(name);
    if ((to.exists && !mayWrite(to.path, false)) || !mayWrite(to.folder, true))
        cannotCreate(name);
    TemporaryFile file;
    if (!file.create(to))
        cannotCreate(name);
    if (to.exists) {
        // The replaced file's owner where the system allows it, then its permissions (a change
        // of owner would clear some of them).
        (void)!fchown(file.descriptor(), to.status.st_uid, to.status.st_gid);
        if (fchmod(file.descriptor(), to.status.st_mode & 07777) != 0)
            cannotWrite(name, errno);
    }
    writeAll(name, file.descriptor(), bytes);
    // Only bytes on the disk count as written: a file system may report a full disk only here.
    if (fsync(file.descriptor()) != 0)
        cannotWrite(name, errno);
    if (!file.close())
        cannotWrite(name, errno);
    if (rename(file.path().constData(), to.path.constData()) != 0)
        cannotWrite(name, errno);
    file.keep();
    // The new name on the disk too; a folder that cannot be synchronised loses nothing written.
    const int folder = open(to.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

QByteArray encodedPicture(const QImage &picture, qreal devicePixelsPerPixel, const char *format,
                          QString &error)
{
    QImage stamped = picture;
    const int perMetre = qRound(96 / 0.0254 * devicePixelsPerPixel);
    stamped.setDotsPerMeterX(perMetre);
    stamped.setDotsPerMeterY(perMetre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(stamped)) {
        error = writer.errorString().isEmpty() ? QStringLiteral("Unknown error")
                                               : writer.errorString();
        return {};
    }
    return bytes;
}

void saveBitmapFile(const QString &name, const QImage &picture)
{
    // A picture taken on a screen of two device pixels per layout pixel has twice as many pixels
    // each way, and prints at the same size. Encoded whole first, then written as any other file.
    QString error;
    const QByteArray bytes = encodedPicture(picture, picture.devicePixelRatio(), "bmp", error);
    if (!error.isEmpty())
        throw core::OutputError(("Cannot write file " + name + ": " + error).toStdString());
    saveFileAtomically(name, bytes);
}

} // namespace ui
