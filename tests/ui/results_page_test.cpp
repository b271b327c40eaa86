/*
 * Presses the buttons that save the memo and the page pictures, then checks the file on disk, the
 * button's caption and the message boxes recorded. ResultsTest moves the process into a temporary
 * directory, so the fixed relative file names land there, and moves it back at the end.
 * SaveFaultTest builds on it and runs one body over a table of faults: save once with success,
 * bring on the fault, save again, compare with the first file. The first tests call the memo
 * directly, to pin the line rule that the saved text depends on.
 */
#include "core/errors.h"

#include "expect_throw_msg.h"
#include "file_faults.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include <sys/mount.h>

#include <unistd.h>

#include <cstring>
#include <ostream>
#include <string>

namespace {

// A file that cannot be opened and one that is empty both give an empty array, so a test that
// expects no contents has to check separately that the file exists.
QByteArray readFile(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT leaves only this helper; the calling test goes on with the failure recorded. The
// file is closed, and so flushed, when the helper returns.
void writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Goes from the highest byte down, shifting what it has before it adds the next: the bytes 5A 02
// 00 00 give 0, 0, 0x02 and then 0x025A, which is 602. The result holds four bytes, so size is at
// most 4.
quint32 littleEndian(const QByteArray &bytes, int at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | quint8(bytes[at + i]);
    return value;
}

// Every save goes to a temporary directory that the test makes the current one.
class ResultsTest : public WindowFixture
{
protected:
    // The old directory is noted in the initialiser, before the body changes it. The check is an
    // EXPECT because a constructor cannot use the return inside an ASSERT.
    ResultsTest() : m_previous(QDir::currentPath())
    {
        EXPECT_TRUE(m_dir.isValid());
        QDir::setCurrent(m_dir.path());
    }
    ~ResultsTest() override
    {
        // Must come before m_dir is destroyed, which happens after this body: without write
        // permission on the directory its files could not be removed. The process also leaves the
        // directory before it goes.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir::setCurrent(m_previous);
    }

    void makeDirectoryReadOnly()
    {
        // Read and execute stay, so files can still be listed and looked up; what goes is the
        // right to create, rename or remove entries.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    }

    void click(QPushButton *button)
    {
        // Settling after the click lets pending work such as repaints finish, so the tests see the
        // captions and files as they end up.
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }

    QTemporaryDir m_dir;
    QString m_previous;
};

TEST_F(ResultsTest, AppendFollowsTheMemosLineRule)
{
    // An empty memo, like one that ends in a line break, gets each line followed by a break, so
    // the text ends in one again.
    window.Memo1->appendLines({ "one", "two" });
    EXPECT_EQ(window.Memo1->text(), QStringLiteral("one\r\ntwo\r\n"));

    window.Memo1->setPlainText(QStringLiteral("typed"));
    window.Memo1->appendLines({ "one", "two" });
    EXPECT_EQ(window.Memo1->text(), QStringLiteral("typed\r\none\r\ntwo"))
            << "after text left unbroken, a line break comes first";
    // The last append left the text without a final break, so the same case applies once more: the
    // break goes before "three" and none follows it.
    window.Memo1->appendLines({ "three" });
    EXPECT_EQ(window.Memo1->text(), QStringLiteral("typed\r\none\r\ntwo\r\nthree"));

    // A bare LF set into the memo reads back as CR LF, and counts as the break that ends the text.
    window.Memo1->setPlainText(QStringLiteral("typed\n"));
    window.Memo1->appendLines({ "one" });
    EXPECT_EQ(window.Memo1->text(), QStringLiteral("typed\r\none\r\n"));
}

TEST_F(ResultsTest, AFullMemoTakesNoneOfTheLines)
{
    // Leaves room for 8 characters. With its CR LF each four-character line needs 6, so the first
    // would fit alone but the two need 12; this tells an append that takes all or nothing from one
    // that stops half-way.
    const QString nearlyFull(ui::Memo::kCapacity - 8, u'x');
    window.Memo1->setPlainText(nearlyFull);
    EXPECT_THROW_MSG(window.Memo1->appendLines({ "1234", "5678" }), core::OutputError,
                     "Unable to insert a line");
    EXPECT_EQ(window.Memo1->text().size(), nearlyFull.size());
    // One character and its line break need 3 of the 8 left, so the refused append has not used up
    // the room.
    window.Memo1->appendLines({ "1" });
    EXPECT_TRUE(window.Memo1->text().endsWith(QStringLiteral("x\r\n1")));
}

TEST_F(ResultsTest, SavingTheMemoWritesItsTextByteForByte)
{
    showPage(4);
    window.Memo1->appendLines({ "****", "Triangle solver" });
    window.Memo1->moveCursor(QTextCursor::End);
    // Typed after the final break, so the file ends without one. The bytes C2 A0 are a no-break
    // space, which Qt's toPlainText() would turn into an ordinary space; the file must keep it.
    window.Memo1->insertPlainText(QString::fromUtf8("caf\xc3\xa9\xc2\xa0\tend"));
    click(window.BSaveAll);
    EXPECT_EQ(readFile("FIGURAMA.TXT"),
              QByteArray("****\r\nTriangle solver\r\ncaf\xc3\xa9\xc2\xa0\tend"));
    EXPECT_EQ(window.BSaveAll->text(), QStringLiteral("Saved - FIGURAMA.TXT"));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].icon, QMessageBox::Information);
    EXPECT_EQ(messages.boxes[0].caption, QStringLiteral("Information"));
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("File has been saved."));
    EXPECT_EQ(window.Figurama->currentIndex(), 4);
}

TEST_F(ResultsTest, AnEmptyMemoGivesAnEmptyFileReplacingTheOld)
{
    writeFile("FIGURAMA.TXT", "old contents");
    showPage(4);
    click(window.BSaveAll);
    // Needed beside the comparison below, which would also pass if the old file had merely been
    // deleted.
    EXPECT_TRUE(QFile::exists("FIGURAMA.TXT"));
    EXPECT_EQ(readFile("FIGURAMA.TXT"), QByteArray());
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("File has been saved."));
}

TEST_F(ResultsTest, AReadOnlyDirectoryIsReportedAndNothingIsAcknowledged)
{
    makeDirectoryReadOnly();
    showPage(4);
    window.Memo1->appendLines({ "line" });
    click(window.BSaveAll);
    EXPECT_FALSE(QFile::exists("FIGURAMA.TXT"));
    EXPECT_EQ(window.BSaveAll->text(), QStringLiteral("Save information to FIGURAMA.TXT"));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(messages.boxes[0].caption, QStringLiteral("Figurama"));
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("Cannot create file FIGURAMA.TXT."));
}

TEST_F(ResultsTest, AReadOnlyFileIsLeftAsItWas)
{
    writeFile("FIGURAMA.TXT", "keep me");
    // The directory stays writable, so a save that renamed a new file over this one would be let
    // through by the system. The test demands that the file's own permission counts as well.
    QFile::setPermissions("FIGURAMA.TXT", QFile::ReadOwner);
    showPage(4);
    window.Memo1->appendLines({ "line" });
    click(window.BSaveAll);
    EXPECT_EQ(readFile("FIGURAMA.TXT"), QByteArray("keep me"));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("Cannot create file FIGURAMA.TXT."));
}

// Small contents fail only when their one buffer is flushed, large ones part-way through.
TEST_F(ResultsTest, AWriteThatFailsPartWayLeavesTheOldFileWhole)
{
    // Shorter than the 4096-byte limit set below, while both new texts are longer.
    const QByteArray old(3000, 'o');
    writeFile("FIGURAMA.TXT", old);
    showPage(4);
    for (const int size : { 10000, 100000 }) {
        SCOPED_TRACE(size);
        // Each round starts with no boxes and the unsaved caption, so neither round can pass on
        // what the other left.
        messages.boxes.clear();
        window.BSaveAll->setText(QStringLiteral("Save information to FIGURAMA.TXT"));
        window.Memo1->setPlainText(QString(size, u'n'));
        {
            // The limit lasts for the click only; the checks run without it.
            FileSizeLimit limit(4096);
            click(window.BSaveAll);
        }
        EXPECT_EQ(readFile("FIGURAMA.TXT"), old);
        // Hidden files are listed too, since a temporary file may have a name that starts with a
        // dot.
        EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{ "FIGURAMA.TXT" })
                << "no leftovers";
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].text,
                  QStringLiteral("Cannot write file FIGURAMA.TXT: File too large."));
        EXPECT_EQ(window.BSaveAll->text(), QStringLiteral("Save information to FIGURAMA.TXT"));
    }
}

TEST_F(ResultsTest, TheWindowsPictureIsAnUncompressedBitmapOfItsClientArea)
{
    showPage(1);
    click(window.BPrint);
    const QByteArray bmp = readFile("figurama.bmp");
    // An ASSERT, because the reads below index the bytes without checking: the last one reaches
    // offset 33.
    ASSERT_GE(bmp.size(), 54);
    EXPECT_EQ(bmp.left(2), QByteArray("BM"));
    EXPECT_EQ(littleEndian(bmp, 2, 4), quint32(bmp.size()));
    EXPECT_EQ(littleEndian(bmp, 10, 4), 54u) << "pixels follow the two headers";
    EXPECT_EQ(littleEndian(bmp, 14, 4), 40u) << "information header";
    EXPECT_EQ(littleEndian(bmp, 18, 4), 602u);
    EXPECT_EQ(littleEndian(bmp, 22, 4), 388u) << "positive height: rows bottom to top";
    EXPECT_EQ(littleEndian(bmp, 28, 2), 24u);
    EXPECT_EQ(littleEndian(bmp, 30, 4), 0u) << "no compression";
    // Rows are padded to a multiple of 4 bytes: 602 * 3 is 1806, which becomes 1808, and 388 rows
    // with the 54 header bytes make 701558.
    EXPECT_EQ(bmp.size(), 54 + 388 * ((602 * 3 + 3) / 4 * 4));

    EXPECT_EQ(window.BPrint->text(), QStringLiteral("Saved"));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("File has been saved."));

    // The picture is the window as it now shows, "Saved" on the button included.
    const QImage saved = QImage::fromData(bmp, "BMP").convertToFormat(QImage::Format_RGB32);
    // QImage's comparison takes the pixel format into account, so both sides are brought to the
    // same one first.
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(saved, shown);
    // The counter-check: with the old caption back the pictures must differ, so the equality above
    // does depend on the word on the button.
    window.BPrint->setText(QStringLiteral("Save to Bitmap"));
    const QImage before = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(saved, before);
}

TEST_F(ResultsTest, EachPagesButtonSavesThatPageAndOnlyTheFirstSaysSo)
{
    showPage(2);
    click(window.Button1);
    EXPECT_EQ(window.Button1->text(), QStringLiteral("Save to Bitmap"));
    EXPECT_EQ(window.BPrint->text(), QStringLiteral("Saved"));
    // Read before the next save, because both buttons write to the same file name.
    const QImage polygons = QImage::fromData(readFile("figurama.bmp"), "BMP");
    showPage(3);
    click(window.Button2);
    EXPECT_EQ(window.Button2->text(), QStringLiteral("Save to Bitmap"));
    const QImage triples = QImage::fromData(readFile("figurama.bmp"), "BMP");
    EXPECT_EQ(polygons.size(), QSize(602, 388));
    EXPECT_NE(polygons, triples) << "each picture shows the page it was saved from";
    EXPECT_EQ(messages.boxes.size(), 2u);
}

TEST_F(ResultsTest, APictureThatCannotBeSavedTakesItsAcknowledgementBack)
{
    makeDirectoryReadOnly();
    showPage(1);
    click(window.BPrint);
    // A good save has "Saved" in the picture itself, so the caption changes before the file is
    // written and a failure has to undo it.
    EXPECT_EQ(window.BPrint->text(), QStringLiteral("Save to Bitmap"));
    EXPECT_FALSE(QFile::exists("figurama.bmp"));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("Cannot create file figurama.bmp."));
}

// Every save fault on either file, after an earlier save: the earlier file stays whole, one error
// box says why, and no temporary file is left behind. (A read-only FIGURAMA.TXT with no earlier
// save is AReadOnlyFileIsLeftAsItWas above.)
enum class Fault { ReadOnlyFolder, ReadOnlyFile, FullDisk };

struct SaveFaultCase
{
    // Also becomes the last part of the test's name, so it must be unique and made of letters,
    // digits and underscores.
    const char *name;
    bool bitmap;
    Fault fault;
    const char *message; // the error box's text
    friend std::ostream &operator<<(std::ostream &os, const SaveFaultCase &c)
    {
        // GoogleTest prints the parameter with this; without it a failure would show the raw bytes
        // of the struct.
        return os << c.name;
    }
};

class SaveFaultTest : public ResultsTest, public testing::WithParamInterface<SaveFaultCase>
{
protected:
    ~SaveFaultTest() override
    {
        // Runs before the base class cleans up: the process steps off the disk and the disk is
        // detached, so that the temporary directory with the mount point in it can be removed.
        if (m_mounted) {
            QDir::setCurrent(m_dir.path());
            umount2(m_disk.toLocal8Bit().constData(), MNT_DETACH);
        }
    }

    // A small disk of its own as the current directory; false where the test may not mount one.
    bool mountSmallDisk(const char *size)
    {
        m_disk = m_dir.filePath(QStringLiteral("disk"));
        QDir().mkpath(m_disk);
        // Returning here leaves m_mounted false, so the destructor does not try to unmount
        // anything.
        if (geteuid() != 0)
            return false;
        m_mounted = mount("tmpfs", m_disk.toLocal8Bit().constData(), "tmpfs", 0,
                          (std::string("size=") + size).c_str())
                == 0;
        // m_mounted is kept apart from the result: if the disk is mounted but cannot be entered,
        // the caller gets false and the destructor still unmounts it.
        return m_mounted && QDir::setCurrent(m_disk);
    }

    QString fileName() const
    {
        return GetParam().bitmap ? QStringLiteral("figurama.bmp") : QStringLiteral("FIGURAMA.TXT");
    }

    // Saves from the page the case is about: the memo, or the picture of the Triangles page.
    void save()
    {
        if (GetParam().bitmap) {
            showPage(1);
            click(window.BPrint);
        } else {
            showPage(4);
            click(window.BSaveAll);
        }
    }

    QString m_disk;
    bool m_mounted = false;
};

TEST_P(SaveFaultTest, LeavesTheEarlierFileWholeWithOneErrorBox)
{
    const SaveFaultCase &c = GetParam();
    // Mounted before the first save, so both saves go there. One picture of 701558 bytes fits into
    // 1m and a second does not; the later memo text, 2000 lines of 50 with 1999 CR LFs between
    // them, is 103998 bytes and exceeds 64k by itself.
    if (c.fault == Fault::FullDisk && !mountSmallDisk(c.bitmap ? "1m" : "64k"))
        GTEST_SKIP() << "a small disk of its own needs root and the right to mount";

    window.Memo1->setPlainText(QStringLiteral("earlier"));
    save();
    // The first save has to succeed, or the comparison at the end would prove nothing.
    ASSERT_EQ(messages.boxes.size(), 1u);
    ASSERT_EQ(messages.boxes[0].text, QStringLiteral("File has been saved."));
    const QByteArray earlier = readFile(fileName());
    ASSERT_FALSE(earlier.isEmpty());

    // Something else to save, larger than the small disk can hold beside the earlier file.
    window.Memo1->setPlainText(QStringList(2000, QString(50, u'n')).join(u'\n'));
    // Changes the Triangles page, so that a new picture would differ from the earlier one and a
    // bitmap replaced by mistake would be noticed.
    window.DegRad->setChecked(true);
    switch (c.fault) {
    case Fault::ReadOnlyFolder:
        QFile::setPermissions(QDir::currentPath(), QFile::ReadOwner | QFile::ExeOwner);
        break;
    case Fault::ReadOnlyFile:
        QFile::setPermissions(fileName(), QFile::ReadOwner);
        break;
    case Fault::FullDisk:
        break;
    }
    save();
    // Gives the folder its write permission back after the read-only case; the other faults do not
    // depend on it.
    QFile::setPermissions(QDir::currentPath(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_EQ(readFile(fileName()), earlier);
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{ fileName() })
            << "no leftovers";
    ASSERT_EQ(messages.boxes.size(), 2u);
    // Box 0 is the acknowledgement of the first save, so the fault's own box is the second.
    EXPECT_EQ(messages.boxes[1].icon, QMessageBox::Critical);
    EXPECT_EQ(messages.boxes[1].text, QString::fromLatin1(c.message));
}

// A file that cannot be opened gives "Cannot create" with no reason, while one that fails during
// writing gives "Cannot write" with the system's reason. The last argument names each test after
// its case.
INSTANTIATE_TEST_SUITE_P(
        Table, SaveFaultTest,
        testing::Values(SaveFaultCase{ "TextInAReadOnlyFolder", false, Fault::ReadOnlyFolder,
                                       "Cannot create file FIGURAMA.TXT." },
                        SaveFaultCase{ "TextOnAFullDisk", false, Fault::FullDisk,
                                       "Cannot write file FIGURAMA.TXT: No space left on device." },
                        SaveFaultCase{ "BitmapInAReadOnlyFolder", true, Fault::ReadOnlyFolder,
                                       "Cannot create file figurama.bmp." },
                        SaveFaultCase{ "BitmapReadOnly", true, Fault::ReadOnlyFile,
                                       "Cannot create file figurama.bmp." },
                        SaveFaultCase{
                                "BitmapOnAFullDisk", true, Fault::FullDisk,
                                "Cannot write file figurama.bmp: No space left on device." }),
        [](const testing::TestParamInfo<SaveFaultCase> &info) { return info.param.name; });

} // namespace
