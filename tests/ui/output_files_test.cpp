// The one atomic save every output file goes through, against the file system's faults: a
// write that fails part-way, names that are not plain files, and who may write where. It runs
// without a QApplication so that a test may fork a child that takes another user's ids.

#include "ui/output_files.h"

#include "core/errors.h"

#include "expect_throw_msg.h"
#include "file_faults.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>

namespace {

const QString kName = QStringLiteral("FIGURAMA.TXT");

QByteArray readFile(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

std::string local(const QString &name)
{
    return QFile::encodeName(name).toStdString();
}

// What a folder holds, entry by entry and without following links: kind, mode, inode, size and
// a digest of each regular file's bytes, or where a link points.
std::map<std::string, std::string> snapshot(const QString &folder)
{
    std::map<std::string, std::string> entries;
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                     | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QString path = folder + u'/' + name;
        struct stat st
        {
        };
        if (lstat(local(path).c_str(), &st) != 0)
            continue;
        std::string what = std::to_string(st.st_mode) + ' ' + std::to_string(st.st_ino) + ' '
                + std::to_string(st.st_size) + ' ';
        if (S_ISREG(st.st_mode))
            what += QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha1)
                            .toHex()
                            .toStdString();
        else if (S_ISLNK(st.st_mode))
            what += QFile::symLinkTarget(path).toStdString();
        entries[name.toStdString()] = what;
        if (S_ISDIR(st.st_mode))
            for (const auto &[inner, innerWhat] : snapshot(path))
                entries[name.toStdString() + '/' + inner] = innerWhat;
    }
    return entries;
}

// Each test works in a folder of its own, made the current one.
class AtomicSaveTest : public testing::Test
{
protected:
    AtomicSaveTest() : m_previous(QDir::currentPath())
    {
        EXPECT_TRUE(m_dir.isValid());
        // Open to every user, so that a child with another user's ids can reach it.
        QFile::setPermissions(m_dir.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                      | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::ExeOther);
        QDir::setCurrent(m_dir.path());
    }
    ~AtomicSaveTest() override
    {
        QDir::setCurrent(m_previous);
        // Folders a case made read-only must be removable again.
        for (const QString &sub : QDir(m_dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QFile::setPermissions(m_dir.filePath(sub),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir m_dir;
    QString m_previous;
};

// ---------------------------------------------------------------------------------------------
// A write that fails part-way: the earlier file stays whole, the error says why, and no
// temporary file is left. Small contents fit in one buffer and fail only when flushed.

enum class Limit { FileSize, FullDisk };

struct PartWayCase
{
    const char *name;
    Limit limit;
    int bytes;
    const char *message;
    friend std::ostream &operator<<(std::ostream &os, const PartWayCase &c) { return os << c.name; }
};

class PartWayTest : public AtomicSaveTest, public testing::WithParamInterface<PartWayCase>
{
protected:
    ~PartWayTest() override
    {
        if (m_mounted) {
            QDir::setCurrent(m_dir.path());
            umount2(local(m_disk).c_str(), MNT_DETACH);
        }
    }

    // A 64 KiB disk of its own as the current folder, filled up to its last 4 KiB.
    bool mountNearlyFullDisk()
    {
        m_disk = m_dir.filePath(QStringLiteral("disk"));
        QDir().mkpath(m_disk);
        if (geteuid() != 0)
            return false;
        m_mounted = mount("tmpfs", local(m_disk).c_str(), "tmpfs", 0, "size=64k") == 0;
        if (!m_mounted || !QDir::setCurrent(m_disk))
            return false;
        writeFile(kName, QByteArray(3000, 'o'));
        struct statvfs disk
        {
        };
        statvfs(".", &disk);
        const qint64 free = qint64(disk.f_bavail) * qint64(disk.f_frsize);
        writeFile(QStringLiteral("filler"), QByteArray(int(free - 4096), 'f'));
        return true;
    }

    QString m_disk;
    bool m_mounted = false;
};

TEST_P(PartWayTest, KeepsTheEarlierFileWholeAndSaysWhy)
{
    const PartWayCase &c = GetParam();
    if (c.limit == Limit::FullDisk) {
        if (!mountNearlyFullDisk())
            GTEST_SKIP() << "a small disk of its own needs root and the right to mount";
    } else {
        writeFile(kName, QByteArray(3000, 'o'));
    }
    const auto before = snapshot(QDir::currentPath());
    const QByteArray content(c.bytes, 'n');
    if (c.limit == Limit::FileSize) {
        FileSizeLimit limit(4096);
        EXPECT_THROW_MSG(ui::saveFileAtomically(kName, content), core::OutputError, c.message);
    } else {
        EXPECT_THROW_MSG(ui::saveFileAtomically(kName, content), core::OutputError, c.message);
    }
    EXPECT_EQ(snapshot(QDir::currentPath()), before) << "the old file whole, and no leftovers";
}

INSTANTIATE_TEST_SUITE_P(
        Table, PartWayTest,
        testing::Values(PartWayCase{ "SmallOverAFileSizeLimit", Limit::FileSize, 10000,
                                     "Cannot write file FIGURAMA.TXT: File too large" },
                        PartWayCase{ "LargeOverAFileSizeLimit", Limit::FileSize, 100000,
                                     "Cannot write file FIGURAMA.TXT: File too large" },
                        PartWayCase{ "SmallOnAFullDisk", Limit::FullDisk, 10000,
                                     "Cannot write file FIGURAMA.TXT: No space left on device" },
                        PartWayCase{ "LargeOnAFullDisk", Limit::FullDisk, 100000,
                                     "Cannot write file FIGURAMA.TXT: No space left on device" }),
        [](const testing::TestParamInfo<PartWayCase> &info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------
// Names that are not a plain file, or lead somewhere else.

// Names that are, or lead to, anything but a regular file or nothing at all are refused, and
// nothing in the folder changes. A link that leads nowhere is refused too: it names no file of
// the user's, and creating one where a link points is how a planted link takes over a file.
struct RefusedCase
{
    const char *name;
    std::function<void()> make;
    bool needsRoot;
    friend std::ostream &operator<<(std::ostream &os, const RefusedCase &c) { return os << c.name; }
};

class RefusedNameTest : public AtomicSaveTest, public testing::WithParamInterface<RefusedCase>
{
};

TEST_P(RefusedNameTest, IsReportedAndLeavesEverythingAsItWas)
{
    const RefusedCase &c = GetParam();
    if (c.needsRoot && geteuid() != 0)
        GTEST_SKIP() << "making a device node needs root";
    c.make();
    const auto before = snapshot(QDir::currentPath());
    EXPECT_THROW_MSG(ui::saveFileAtomically(kName, "new"), core::OutputError,
                     "Cannot create file FIGURAMA.TXT");
    EXPECT_EQ(snapshot(QDir::currentPath()), before);
}

void link(const char *target, const char *name = "FIGURAMA.TXT")
{
    ASSERT_EQ(symlink(target, name), 0) << name;
}

INSTANTIATE_TEST_SUITE_P(
        Table, RefusedNameTest,
        testing::Values(
                RefusedCase{ "Fifo", [] { ASSERT_EQ(mkfifo("FIGURAMA.TXT", 0644), 0); }, false },
                RefusedCase{ "LinkToAFifo",
                             [] {
                                 ASSERT_EQ(mkfifo("pipe", 0644), 0);
                                 link("pipe");
                             },
                             false },
                // A private node with the numbers of the null device: harmless even if written.
                RefusedCase{
                        "DeviceNode",
                        [] { ASSERT_EQ(mknod("FIGURAMA.TXT", S_IFCHR | 0666, makedev(1, 3)), 0); },
                        true },
                RefusedCase{ "LinkToADeviceNode",
                             [] {
                                 ASSERT_EQ(mknod("node", S_IFCHR | 0666, makedev(1, 3)), 0);
                                 link("node");
                             },
                             true },
                RefusedCase{ "Folder", [] { ASSERT_TRUE(QDir().mkdir(kName)); }, false },
                RefusedCase{ "LinkToAFolder",
                             [] {
                                 ASSERT_TRUE(QDir().mkdir("sub"));
                                 link("sub");
                             },
                             false },
                RefusedCase{ "LinkLoop",
                             [] {
                                 link("FIGURAMA.TXT", "other");
                                 link("other");
                             },
                             false },
                RefusedCase{ "LinkToNothing", [] { link("missing.txt"); }, false },
                RefusedCase{ "LinkIntoAMissingFolder", [] { link("missing/file.txt"); }, false },
                // The folder actually written is the one the link leads into.
                RefusedCase{ "LinkIntoAReadOnlyFolder",
                             [] {
                                 ASSERT_TRUE(QDir().mkdir("locked"));
                                 writeFile("locked/real.txt", "old");
                                 QFile::setPermissions("locked",
                                                       QFile::ReadOwner | QFile::ExeOwner
                                                               | QFile::ReadOther
                                                               | QFile::ExeOther);
                                 link("locked/real.txt");
                             },
                             false }),
        [](const testing::TestParamInfo<RefusedCase> &info) { return info.param.name; });

// A name the user chose is quoted as given, markup and all, but a direction control in it cannot
// turn the rest of the message around.
TEST_F(AtomicSaveTest, AChosenNameCannotTurnTheMessageAround)
{
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("\u202Eabc")));
    ASSERT_EQ(mkfifo("\u202Eabc/<b>x<i>.svg", 0644), 0);
    EXPECT_THROW_MSG(ui::saveFileAtomically(QStringLiteral("\u202Eabc/<b>x<i>.svg"), "new"),
                     core::OutputError, "Cannot create file \u2068\u202Eabc/<b>x<i>.svg\u2069");
}

TEST_F(AtomicSaveTest, ALinkToARegularFileReplacesTheTargetKeepingItsPermissions)
{
    ASSERT_TRUE(QDir().mkdir("notes"));
    writeFile("notes/real.txt", "old");
    ASSERT_EQ(chmod("notes/real.txt", 0604), 0);
    link("notes/real.txt");

    ui::saveFileAtomically(kName, "new");

    EXPECT_EQ(QFile::symLinkTarget(kName), m_dir.filePath("notes/real.txt")) << "still a link";
    EXPECT_EQ(readFile("notes/real.txt"), QByteArray("new"));
    struct stat st
    {
    };
    ASSERT_EQ(stat("notes/real.txt", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{ kName, "notes" }));
    EXPECT_EQ(QDir("notes").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{ "real.txt" })
            << "no leftovers where the file was written";
}

// A name as long as a file name may be, in bytes, is written new and replaced as any other:
// the temporary file beside it, named after it, stays within the limit too.
TEST_F(AtomicSaveTest, ANameOfTheLongestLengthIsWrittenAndReplaced)
{
    for (const QString &name : { QString(251, u'y') + ".svg", QString(246, u'y') + ".svg",
                                 QString(125, u'\u00e9') + "x.txt" }) {
        const std::string shown = std::to_string(local(name).size()) + " bytes";
        EXPECT_NO_THROW(ui::saveFileAtomically(name, "one")) << shown;
        EXPECT_NO_THROW(ui::saveFileAtomically(name, "two")) << shown;
        EXPECT_EQ(readFile(name), QByteArray("two")) << shown;
        EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{ name })
                << shown << ": no leftovers";
        QFile::remove(name);
    }
    // One byte longer, the name is refused with the system's reason.
    const QString tooLong = QString(252, u'y') + ".svg";
    EXPECT_THROW_MSG(ui::saveFileAtomically(tooLong, "one"), core::OutputError,
                     "Cannot create file " + tooLong.toStdString() + ": File name too long");
}

TEST_F(AtomicSaveTest, ANewFileHasTheUsualPermissionsAndAnOldOneKeepsItsOwn)
{
    const mode_t mask = umask(022);
    ui::saveFileAtomically(kName, "one");
    struct stat st
    {
    };
    ASSERT_EQ(stat("FIGURAMA.TXT", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);

    ASSERT_EQ(chmod("FIGURAMA.TXT", 0660), 0);
    ui::saveFileAtomically(kName, "two");
    umask(mask);
    ASSERT_EQ(stat("FIGURAMA.TXT", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0660u);
    EXPECT_EQ(readFile(kName), QByteArray("two"));
}

// ---------------------------------------------------------------------------------------------
// Who may write: the system decides for every user but the administrator, who is held to the
// permission bits. These run in a child with an ordinary user's ids, so they need root.

constexpr uid_t kUser = 65534; // nobody
constexpr gid_t kPrimaryGroup = 65534;
constexpr gid_t kOtherGroup = 4242; // a group the user holds only as a supplementary one

// Runs the save in a child with the user's ids and the given supplementary groups; returns its
// message, or "saved".
std::string saveAsUser(std::vector<gid_t> groups)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        std::string result = "saved";
        if (setgroups(groups.size(), groups.data()) != 0 || setgid(kPrimaryGroup) != 0
            || setuid(kUser) != 0) {
            result = "could not take the user's ids";
        } else {
            try {
                ui::saveFileAtomically(kName, "new");
            } catch (const core::Error &error) {
                result = error.what();
            }
        }
        (void)!write(pipeEnds[1], result.data(), result.size());
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string result;
    char buffer[256];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, size_t(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return result;
}

class AccessTest : public AtomicSaveTest
{
protected:
    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "taking another user's ids needs root";
    }

    // The current folder's owner, group and mode.
    static void setFolder(uid_t owner, gid_t group, mode_t mode)
    {
        ASSERT_EQ(chown(".", owner, group), 0);
        ASSERT_EQ(chmod(".", mode), 0);
    }
};

TEST_F(AccessTest, AFolderWritableThroughASupplementaryGroupIsWritten)
{
    setFolder(0, kOtherGroup, 0775);
    EXPECT_EQ(saveAsUser({ kOtherGroup }), "saved");
    EXPECT_EQ(readFile(kName), QByteArray("new"));
}

TEST_F(AccessTest, WhatTheSystemRefusesAUserIsReportedAndNotWritten)
{
    // Without the group the folder is not the user's to write.
    setFolder(0, kOtherGroup, 0775);
    EXPECT_EQ(saveAsUser({}), "Cannot create file FIGURAMA.TXT");
    EXPECT_FALSE(QFile::exists(kName));

    // A read-only file of the user's own in a folder the user may write.
    setFolder(kUser, kPrimaryGroup, 0755);
    writeFile(kName, "old");
    ASSERT_EQ(chown("FIGURAMA.TXT", kUser, kPrimaryGroup), 0);
    ASSERT_EQ(chmod("FIGURAMA.TXT", 0444), 0);
    EXPECT_EQ(saveAsUser({}), "Cannot create file FIGURAMA.TXT");
    EXPECT_EQ(readFile(kName), QByteArray("old"));
}

TEST_F(AccessTest, TheAdministratorIsHeldToThePermissionBits)
{
    writeFile(kName, "old");
    ASSERT_EQ(chmod("FIGURAMA.TXT", 0444), 0);
    EXPECT_THROW_MSG(ui::saveFileAtomically(kName, "new"), core::OutputError,
                     "Cannot create file FIGURAMA.TXT");
    EXPECT_EQ(readFile(kName), QByteArray("old"));

    // A file of another user's that only its owner may write.
    ASSERT_EQ(chmod("FIGURAMA.TXT", 0644), 0);
    ASSERT_EQ(chown("FIGURAMA.TXT", kUser, kPrimaryGroup), 0);
    EXPECT_THROW_MSG(ui::saveFileAtomically(kName, "new"), core::OutputError,
                     "Cannot create file FIGURAMA.TXT");

    // Writable by a group the administrator holds as a supplementary one.
    ASSERT_EQ(chmod("FIGURAMA.TXT", 0664), 0);
    ASSERT_EQ(chown("FIGURAMA.TXT", kUser, kOtherGroup), 0);
    const gid_t groups[] = { 0, kOtherGroup };
    std::vector<gid_t> previous(size_t(getgroups(0, nullptr)));
    getgroups(int(previous.size()), previous.data());
    ASSERT_EQ(setgroups(2, groups), 0);
    EXPECT_NO_THROW(ui::saveFileAtomically(kName, "new"));
    setgroups(previous.size(), previous.data());
    EXPECT_EQ(readFile(kName), QByteArray("new"));
    struct stat st
    {
    };
    ASSERT_EQ(stat("FIGURAMA.TXT", &st), 0);
    EXPECT_EQ(st.st_uid, kUser) << "the file keeps its owner";
    EXPECT_EQ(st.st_gid, kOtherGroup);
}

} // namespace
