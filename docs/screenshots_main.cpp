// Takes the README's pictures of the program's window, one for each page, each page filled in
// as a user would fill it: keys typed into the controls and buttons clicked.
//
//   figurama_screenshots <folder>     writes welcome.png, triangles.png, polygons.png,
//                                     pyth_triples.png and save_text.png into the folder

#include "ui/message_service.h"
#include "ui/start_up.h"
#include "ui/tab_book.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

// The confirmations of the sends are answered at once, as a user pressing OK would.
class AnsweredBoxes : public ui::MessageService
{
protected:
    void present(QWidget *, const ui::MessageBoxContent &box) override
    {
        std::fprintf(stderr, "figurama_screenshots: box \"%s\" answered\n", qPrintable(box.text));
    }
};

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Clicks into a triangle's edit, which empties it, types the text and leaves with the Tab key.
void enter(QWidget *edit, const QString &text)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

// Selects the whole text of a control and types over it.
void typeOver(QWidget *control, const QString &text)
{
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(control, text);
}

bool save(TTabBook &window, const QDir &folder, const char *name)
{
    settle();
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (!window.grab().save(path, "PNG")) {
        std::fprintf(stderr, "figurama_screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: figurama_screenshots <folder>\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    ui::prepareApplication(application);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists()) {
        std::fprintf(stderr, "figurama_screenshots: no folder %s\n", argv[1]);
        return 1;
    }

    AnsweredBoxes boxes;
    TTabBook window;
    window.setMessageService(&boxes);
    ui::showCentred(window);
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fprintf(stderr, "figurama_screenshots: the window did not become active\n");
        return 1;
    }
    bool saved = save(window, folder, "welcome.png");

    // A triangle from its three sides, its angles in degrees, sent to the results.
    window.Figurama->setCurrentIndex(1);
    QTest::mouseClick(window.DegRad, Qt::LeftButton);
    enter(window.ESidea, QStringLiteral("3"));
    enter(window.ESideb, QStringLiteral("4"));
    enter(window.ESidec, QStringLiteral("5"));
    QTest::mouseClick(window.BCalculate, Qt::LeftButton);
    QTest::mouseClick(window.BTriToMemo, Qt::LeftButton);
    saved = save(window, folder, "triangles.png") && saved;

    // A heptagon of side 2 with both its circles.
    window.Figurama->setCurrentIndex(2);
    typeOver(window.NumSide, QStringLiteral("7"));
    typeOver(window.SideLength, QStringLiteral("2"));
    QTest::mouseClick(window.FlagOut, Qt::LeftButton);
    QTest::mouseClick(window.FlagIn, Qt::LeftButton);
    QTest::mouseClick(window.BPlyToMemo, Qt::LeftButton);
    saved = save(window, folder, "polygons.png") && saved;

    // The triple of the generators 3 and 2.
    window.Figurama->setCurrentIndex(3);
    typeOver(window.SpinU, QStringLiteral("3"));
    typeOver(window.SpinV, QStringLiteral("2"));
    QTest::mouseClick(window.BPythToMemo, Qt::LeftButton);
    saved = save(window, folder, "pyth_triples.png") && saved;

    // The three blocks the pages sent, waiting to be saved.
    window.Figurama->setCurrentIndex(4);
    saved = save(window, folder, "save_text.png") && saved;
    return saved ? 0 : 1;
}
