// A random user across the whole window: seeded clicks on every control and tab, keystrokes from
// a wide alphabet, spin arrows, wheel turns, context menus, focus changes, sends and saves into a
// temporary directory that now and then turns read-only. Every box is answered, a share of them
// as real message boxes closed by a click or a key. After each action the window must still
// answer and must not keep repainting, no action may have raised more than one error box, the
// memo may only have grown by whole blocks (one for each "Information has been sent.") or
// changed by what was typed into it, and each file on disk must be what the last confirmed save
// wrote, whole.
//
// Its seed is fixed; FIGURAMA_SEED replays another, FIGURAMA_SEED=fresh takes a new one
// (seeds.h). FIGURAMA_ACTIONS sets its length, FIGURAMA_REAL_BOXES the
// percentage of boxes shown for real; FIGURAMA_TRACE prints every action as it is done.

// Mouse events go through the window as the platform delivers them: focus, double clicks,
// context menus and modality as a person meets them.
#define QTEST_QPA_MOUSE_HANDLING

#include "ui/dialog_service.h"
#include "ui/tab_book.h"

#include "paint_counter.h"
#include "seeds.h"
#include "qt_printers.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QRegularExpression>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <thread>

namespace {

using Random = std::mt19937_64;

std::size_t below(Random &random, std::size_t n)
{
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
}

bool chance(Random &random, double percent)
{
    return std::uniform_real_distribution<double>(0, 100)(random) < percent;
}

const QString kSent = QStringLiteral("Information has been sent.");
const QString kSaved = QStringLiteral("File has been saved.");

// Records every box; shows a share of them for real and answers each as a person would: a click
// on OK, Enter, Escape or Space, mostly at once, now and then after a while.
class AnsweringMessages : public ui::MessageService
{
public:
    AnsweringMessages(Random &random, double realPercent)
        : m_random(random), m_realPercent(realPercent)
    {
    }

    std::vector<ui::MessageBoxContent> boxes;
    int realBoxes = 0;
    int questions = 0; // whether to replace an exported file: answered Yes or No at random
    QString problem; // what a real box showed wrongly, or that it could not be closed

protected:
    bool ask(QWidget *, const ui::MessageBoxContent &) override
    {
        ++questions;
        return chance(m_random, 50);
    }

    void present(QWidget *parent, const ui::MessageBoxContent &box) override
    {
        boxes.push_back(box);
        if (!chance(m_random, m_realPercent))
            return;
        ++realBoxes;
        const int answer = static_cast<int>(below(m_random, 4));
        const int delay = chance(m_random, 2) ? static_cast<int>(below(m_random, 400)) : 0;
        QTimer::singleShot(delay, [=] { answerBox(parent, box, answer, 0); });
        MessageService::present(parent, box);
    }

private:
    void answerBox(QWidget *window, const ui::MessageBoxContent &content, int answer, int attempt)
    {
        auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!shown || !shown->isVisible()) {
            if (attempt < 200)
                QTimer::singleShot(5, [=] { answerBox(window, content, answer, attempt + 1); });
            else
                problem = QStringLiteral("no box was shown for \"%1\"").arg(content.text);
            return;
        }
        if (shown->windowTitle() != content.caption || shown->text() != content.text
            || shown->icon() != content.icon || shown->buttons().size() != 1)
            problem = QStringLiteral("a box showed \"%1\" / \"%2\" for \"%3\" / \"%4\"")
                              .arg(shown->windowTitle(), shown->text(), content.caption,
                                   content.text);
        // A box that opened during a press: the person lets go of the mouse before answering,
        // over the window, which the box blocks.
        const Qt::MouseButtons held = QGuiApplication::mouseButtons();
        for (const Qt::MouseButton button : { Qt::LeftButton, Qt::RightButton, Qt::MiddleButton })
            if (held & button)
                QTest::mouseRelease(window, button, {}, QPoint(3, 3));
        QAbstractButton *ok = shown->button(QMessageBox::Ok);
        switch (answer) {
        case 0:
            QTest::mouseClick(ok, Qt::LeftButton);
            break;
        case 1:
            QTest::keyClick(shown, Qt::Key_Return);
            break;
        case 2:
            QTest::keyClick(shown, Qt::Key_Escape);
            break;
        default:
            ok->setFocus();
            QTest::keyClick(ok, Qt::Key_Space);
            break;
        }
        if (shown->isVisible()) {
            problem = QStringLiteral("the box \"%1\" did not close on %2")
                              .arg(content.text,
                                   QStringList{ "a click on OK", "Enter", "Escape", "Space" }.value(
                                           answer));
            shown->done(0);
        }
    }

    Random &m_random;
    double m_realPercent;
};

// Answers the export and print dialogs as a person would: now and then cancels, else picks a
// format and a name, with or without an extension, in a folder of its own (the window's folder
// holds only the program's two files), or prints into a PDF file there.
class AnsweringDialogs : public ui::DialogService
{
public:
    explicit AnsweringDialogs(Random &random) : m_random(random) { }

    int exports = 0;
    int prints = 0;

    QString saveFileName(QWidget *, const QString &, const QString &, const QString &filters,
                         QString *selected) override
    {
        if (chance(m_random, 30))
            return {};
        const QStringList all = filters.split(QStringLiteral(";;"));
        *selected = all[static_cast<qsizetype>(below(m_random, all.size()))];
        static const char *const kNames[]{ "figure",     "figure.svg", "figure.PDF",
                                           "figure.png", "figure.tex", "figure.doc" };
        ++exports;
        return m_folder.filePath(QLatin1String(kNames[below(m_random, std::size(kNames))]));
    }

    bool choosePrinter(QWidget *, QPrinter &printer) override
    {
        if (chance(m_random, 30))
            return false;
        ++prints;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_folder.filePath(QStringLiteral("print.pdf")));
        return true;
    }

private:
    Random &m_random;
    QTemporaryDir m_folder;
};

// Ends the process when one action takes far too long: the window no longer answers.
class Watchdog
{
public:
    explicit Watchdog(std::chrono::seconds limit)
        : m_limit(limit), m_thread([this] { watch(); }) { }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void starting(const std::string &what)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_what = what;
        m_since = std::chrono::steady_clock::now();
    }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_done) {
            m_wake.wait_for(lock, std::chrono::seconds(1));
            if (!m_done && std::chrono::steady_clock::now() - m_since > m_limit) {
                std::cerr << "random user: no answer for " << m_limit.count() << " s after "
                          << m_what << std::endl;
                std::abort();
            }
        }
    }

    std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_what;
    std::chrono::steady_clock::time_point m_since = std::chrono::steady_clock::now();
    bool m_done = false;
    std::thread m_thread;
};

// What a file looks like on disk; a save replaces the file, so a new one has a new identity.
struct FileState
{
    bool exists = false;
    bool writable = false; // by its owner's permission bit
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    static FileState of(const QString &path)
    {
        FileState state;
        struct stat s;
        if (stat(QFile::encodeName(path).constData(), &s) == 0) {
            state.exists = true;
            state.writable = s.st_mode & S_IWUSR;
            state.inode = s.st_ino;
            state.size = s.st_size;
            state.modified = s.st_mtim;
        }
        return state;
    }

    friend bool operator==(const FileState &a, const FileState &b)
    {
        return a.exists == b.exists && a.inode == b.inode && a.size == b.size
                && a.modified.tv_sec == b.modified.tv_sec
                && a.modified.tv_nsec == b.modified.tv_nsec;
    }
    friend bool operator!=(const FileState &a, const FileState &b) { return !(a == b); }
};

QString shownText(const QString &text)
{
    QString shown;
    for (const QChar c : text)
        shown += c.isPrint() && c.unicode() < 0x7F
                ? QString(c)
                : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return shown;
}

// Keystrokes: digits and what numbers are made of most often, then letters, other scripts,
// symbols, a surrogate pair, a combining mark, spaces of other kinds.
const QStringList kCharacters = {
    "0",      "1",      "2",      "3",      "4",      "5",      "6",          "7",      "8",
    "9",      "0",      "1",      "2",      "5",      "9",      ".",          ".",      ",",
    "-",      "+",      "e",      "E",      "$",      " ",      "a",          "F",      "x",
    "z",      "Q",      "&",      "'",      "%",      "/",      "*",          "(",      "\"",
    "\\",     "\u00e9", "\u00df", "\u03c0", "\u066b", "\u0661", "\u4e2d",     "\u20ac", "\u00bd",
    "\u00b2", "\uff11", "\u00a0", "\u2009", "\u0301", "\u200f", "\U0001F600", "\u0416", "\u00ff",
};

struct SpecialKey
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *name;
};

const SpecialKey kSpecialKeys[] = {
    { Qt::Key_Tab, Qt::NoModifier, "Tab" },
    { Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab" },
    { Qt::Key_Up, Qt::NoModifier, "Up" },
    { Qt::Key_Down, Qt::NoModifier, "Down" },
    { Qt::Key_Up, Qt::NoModifier, "Up" },
    { Qt::Key_Down, Qt::NoModifier, "Down" },
    { Qt::Key_PageUp, Qt::NoModifier, "PageUp" },
    { Qt::Key_PageDown, Qt::NoModifier, "PageDown" },
    { Qt::Key_Left, Qt::NoModifier, "Left" },
    { Qt::Key_Right, Qt::NoModifier, "Right" },
    { Qt::Key_Home, Qt::NoModifier, "Home" },
    { Qt::Key_End, Qt::ShiftModifier, "Shift+End" },
    { Qt::Key_Backspace, Qt::NoModifier, "Backspace" },
    { Qt::Key_Backspace, Qt::NoModifier, "Backspace" },
    { Qt::Key_Delete, Qt::NoModifier, "Delete" },
    { Qt::Key_Return, Qt::NoModifier, "Enter" },
    { Qt::Key_Escape, Qt::NoModifier, "Escape" },
    { Qt::Key_Space, Qt::NoModifier, "Space" },
    { Qt::Key_A, Qt::ControlModifier, "Ctrl+A" },
    { Qt::Key_C, Qt::ControlModifier, "Ctrl+C" },
    { Qt::Key_X, Qt::ControlModifier, "Ctrl+X" },
    { Qt::Key_V, Qt::ControlModifier, "Ctrl+V" },
    { Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z" },
    { Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z" },
};

class RandomUserTest : public testing::Test
{
protected:
    RandomUserTest()
        : m_seed(testSeed()),
          m_random(m_seed),
          m_messages(m_random, static_cast<double>(fromEnvironment("FIGURAMA_REAL_BOXES", 25))),
          m_dialogs(m_random),
          m_previousDirectory(QDir::currentPath())
    {
        QApplication::setCursorFlashTime(0); // no blinking: a quiet window paints nothing
        window.setMessageService(&m_messages);
        window.setDialogService(&m_dialogs);
        QDir::setCurrent(m_dir.path());
        for (ui::TPaintBox *box : { window.PBTriangle, window.PBPoly, window.PBTriple })
            m_paints.watch(box);
    }

    ~RandomUserTest() override
    {
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir::setCurrent(m_previousDirectory);
    }

    // One action of the user, described for the log.
    std::string act()
    {
        if (!m_plan.empty()) {
            const std::function<std::string()> step = m_plan.front();
            m_plan.pop_front();
            return step();
        }
        const double roll = std::uniform_real_distribution<double>(0, 100)(m_random);
        if (roll < 8)
            return enterNumber();
        if (roll < 10)
            return clickTab();
        if (roll < 45)
            return clickControl();
        if (roll < 72)
            return typeCharacter();
        if (roll < 86)
            return pressKey();
        if (roll < 90)
            return clickAnywhere();
        if (roll < 92)
            return doubleClick();
        if (roll < 95)
            return turnWheel();
        if (roll < 97)
            return contextMenu();
        if (roll < 98.5)
            return fillClipboard();
        if (roll < 99.5)
            return changePermissions();
        return changeWindowState();
    }

    // Runs the actions and checks after each; stops at the first fault.
    void run(unsigned long actions)
    {
        std::cout << "random user: " << actions << " actions, FIGURAMA_SEED=" << m_seed
                  << std::endl;
        RecordProperty("seed", std::to_string(m_seed));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        settle();
        for (int i = 0; i < window.Figurama->count(); ++i) {
            window.Figurama->setCurrentIndex(i);
            for (QWidget *w : visibleControls())
                if (takesInput(w))
                    m_inputControls << w->objectName();
        }
        window.Figurama->setCurrentIndex(0);
        settle();
        rememberFiles();
        m_memoRevision = window.Memo1->document()->revision();

        Watchdog watchdog(std::chrono::seconds(120));
        for (unsigned long i = 0; i < actions; ++i) {
            m_pageBefore = window.Figurama->currentIndex();
            const std::size_t boxesBefore = m_messages.boxes.size();
            m_memoTyped.reset();
            m_aimedAtTabRow = false;
            watchdog.starting("action #" + std::to_string(i)
                              + " of FIGURAMA_SEED=" + std::to_string(m_seed));
            const std::string what = act();
            log(i, what);
            if (m_trace)
                std::cerr << "#" << i << " " << what << std::endl;
            watchdog.starting(what);
            settle();
            const std::string fault = check(boxesBefore);
            if (!fault.empty()) {
                ADD_FAILURE() << "action #" << i << " (" << what << "): " << fault
                              << "\nFIGURAMA_SEED=" << m_seed << " FIGURAMA_ACTIONS=" << i + 1
                              << "\nlast actions:\n"
                              << recentActions();
                return;
            }
        }
        EXPECT_EQ(window.Memo1->text(), m_memo) << "FIGURAMA_SEED=" << m_seed;
        if (QFile::exists(QStringLiteral("FIGURAMA.TXT"))) {
            EXPECT_EQ(readAll(QStringLiteral("FIGURAMA.TXT")), m_savedText.toUtf8())
                    << "FIGURAMA_SEED=" << m_seed;
        }
        reportCoverage(actions);
    }

    TTabBook window;

private:
    void log(unsigned long i, const std::string &what)
    {
        m_recent.push_back("#" + std::to_string(i) + " " + what);
        if (m_recent.size() > 40)
            m_recent.pop_front();
    }

    std::string recentActions() const
    {
        std::string all;
        for (const std::string &line : m_recent)
            all += "  " + line + "\n";
        return all;
    }

    // Lets the deferred work run, as the event loop would between two actions of a person, and
    // puts the window back in front as a window manager does when a box closes.
    void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        if (!window.isActiveWindow() && !QApplication::activeModalWidget()
            && !QApplication::activePopupWidget()) {
            window.activateWindow();
            QApplication::processEvents();
        }
    }

    // ---- the actions ---------------------------------------------------------------------

    QWidget *page() const { return window.Figurama->page(window.Figurama->currentIndex()); }

    // The controls of the shown page that a person can see: every named widget but Qt's own
    // parts of them.
    QList<QWidget *> visibleControls() const
    {
        QList<QWidget *> controls;
        for (QWidget *w : page()->findChildren<QWidget *>()) {
            const QString name = w->objectName();
            if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && w->isVisible())
                controls << w;
        }
        return controls;
    }

    static bool takesInput(const QWidget *w)
    {
        return w->inherits("QAbstractButton") || w->inherits("QLineEdit")
                || w->inherits("QAbstractSpinBox") || w->inherits("QPlainTextEdit");
    }

    QWidget *pickControl()
    {
        const QList<QWidget *> controls = visibleControls();
        if (controls.isEmpty())
            return nullptr;
        // Controls that take input are chosen four times as often as labels and pictures.
        std::vector<QWidget *> weighted;
        for (QWidget *w : controls)
            for (int i = 0, n = takesInput(w) ? 4 : 1; i < n; ++i)
                weighted.push_back(w);
        return weighted[below(m_random, weighted.size())];
    }

    // The part of a control not cut off by its page.
    static QRect visibleRect(const QWidget *w)
    {
        const QRect r = w->visibleRegion().boundingRect();
        return r.isEmpty() ? w->rect() : r;
    }

    QPoint pointIn(const QRect &r)
    {
        return { r.left() + static_cast<int>(below(m_random, std::max(1, r.width()))),
                 r.top() + static_cast<int>(below(m_random, std::max(1, r.height()))) };
    }

    static QRect arrowRect(QAbstractSpinBox *spin, QStyle::SubControl arrow)
    {
        QStyleOptionSpinBox option;
        option.initFrom(spin);
        option.subControls = QStyle::SC_All;
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        option.buttonSymbols = spin->buttonSymbols();
        option.frame = spin->hasFrame();
        return spin->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, spin);
    }

    std::string name(const QWidget *w) const
    {
        if (!w)
            return "nothing";
        QString n = w->objectName();
        for (const QWidget *p = w->parentWidget(); n.startsWith(QLatin1String("qt_")) && p;
             p = p->parentWidget())
            n = p->objectName() + "/" + n;
        return n.isEmpty() ? std::string(w->metaObject()->className()) : n.toStdString();
    }

    void noteClicked(const QWidget *w) { m_clicked.insert(QString::fromStdString(name(w))); }

    std::string clickTab()
    {
        QTabBar *tabs = window.Figurama->tabRow();
        const int tab = static_cast<int>(below(m_random, tabs->count()));
        m_aimedAtTabRow = true;
        m_clickedTabs.insert(tab);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, pointIn(tabs->tabRect(tab)));
        return "click tab \"" + tabs->tabText(tab).toStdString() + "\"";
    }

    std::string clickControl()
    {
        QWidget *w = pickControl();
        if (!w)
            return clickTab();
        noteClicked(w);
        QPoint at = pointIn(visibleRect(w));
        std::string where;
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(w); spin && chance(m_random, 60)) {
            const bool up = chance(m_random, 50);
            at = arrowRect(spin, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown).center();
            where = up ? " on its up arrow" : " on its down arrow";
        } else if (w->inherits("QAbstractButton")) {
            at = pointIn(w->rect().adjusted(3, 3, -3, -3));
        }
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
        return "click " + name(w) + where;
    }

    std::string clickAnywhere()
    {
        const QPoint at = pointIn(window.rect());
        QWidget *w = window.childAt(at);
        if (!w)
            w = &window;
        if (window.Figurama->tabRow()->isAncestorOf(w) || w == window.Figurama->tabRow())
            m_aimedAtTabRow = true;
        QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(&window, at));
        return "click " + name(w) + " at (" + std::to_string(at.x()) + ", " + std::to_string(at.y())
                + ")";
    }

    // A double click, where a person makes one: to select a word of a text, or on a label or a
    // picture. (On a button it would be two clicks, two actions.)
    std::string doubleClick()
    {
        QWidget *w = pickControl();
        if (!w || w->inherits("QAbstractButton"))
            return clickControl();
        QRect area = visibleRect(w);
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
            area = arrowRect(spin, QStyle::SC_SpinBoxEditField); // the arrows are buttons too
        const QPoint at = pointIn(area);
        // What lies on top there takes the clicks.
        const QWidget *under = window.childAt(w->mapTo(&window, at));
        if (under && under->inherits("QAbstractButton"))
            return clickControl();
        QTest::mouseDClick(w, Qt::LeftButton, {}, at);
        return "double-click " + name(w);
    }

    std::string turnWheel()
    {
        QWidget *w = chance(m_random, 15) ? window.Figurama->tabRow() : pickControl();
        if (!w)
            return clickTab();
        if (w == window.Figurama->tabRow())
            m_aimedAtTabRow = true;
        const QPoint at = pointIn(visibleRect(w));
        const int steps = chance(m_random, 50) ? 120 : -120;
        QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, steps), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel); // as from the platform: it may take the focus
        QApplication::instance()->notify(w, &wheel);
        return std::string("turn the wheel ") + (steps > 0 ? "up" : "down") + " over " + name(w);
    }

    QWidget *keyTarget() const
    {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus : const_cast<TTabBook *>(&window);
    }

    void noteMemoTyping(QWidget *target, const QString &typed)
    {
        // What a keystroke into the memo must do, when it simply inserts text.
        if (target != window.Memo1)
            return;
        const QTextCursor cursor = window.Memo1->textCursor();
        QString expected;
        if (!typed.isEmpty() && !cursor.hasSelection() && !window.Memo1->overwriteMode()) {
            expected = window.Memo1->document()->toRawText();
            expected.insert(cursor.position(), typed);
        }
        m_memoTyped = expected;
    }

    std::string typeCharacter() { return type(kCharacters[below(m_random, kCharacters.size())]); }

    std::string type(const QString &c)
    {
        QWidget *target = keyTarget();
        if (target == window.Figurama->tabRow())
            m_aimedAtTabRow = true;
        noteMemoTyping(target, c);
        QTest::sendKeyEvent(QTest::Click, window.windowHandle(), Qt::Key_unknown, c,
                            Qt::NoModifier);
        return "type \"" + shownText(c).toStdString() + "\" into " + name(target);
    }

    std::string pressKey() { return press(kSpecialKeys[below(m_random, std::size(kSpecialKeys))]); }

    // A person who means to enter a number: clicks into a control that takes one, selects what
    // stands there, types the number key by key and leaves with Tab. Each step is an action of
    // its own, checked as any other.
    std::string enterNumber()
    {
        static const QStringList kNumbers = {
            "0",       "1",       "2",     "3",     "4",     "5",      "7",     "10",
            "12",      "0.5",     ".5",    "1.5",   "30",    "45",     "60",    "90",
            "120",     "150",     "179",   "180",   "181",   "200",    "360",   "1.0472",
            "1.5708",  "3.14159", "3.2",   "-1",    "-30",   "1e3",    "1e7",   "2147483",
            "2147484", "1e15",    "1e300", "1e308", "1e309", "1e4933", "1e-5",  "1e-320",
            "999",     "1000",    "1600",  "$1F",   "+5",    "1,5",    "2.5e2", "",
        };
        QList<QWidget *> inputs;
        for (QWidget *w : visibleControls())
            if (w->inherits("ui::Edit") || w->inherits("ui::SpinEdit"))
                inputs << w;
        if (inputs.isEmpty())
            return clickTab();
        QWidget *w = inputs[static_cast<qsizetype>(below(m_random, inputs.size()))];
        const QString &number = kNumbers[static_cast<qsizetype>(below(m_random, kNumbers.size()))];

        m_plan.emplace_back([this] { return press({ Qt::Key_A, Qt::ControlModifier, "Ctrl+A" }); });
        for (const QChar c : number)
            m_plan.emplace_back([this, c] { return type(QString(c)); });
        m_plan.emplace_back([this] { return press({ Qt::Key_Tab, Qt::NoModifier, "Tab" }); });

        noteClicked(w);
        QRect area = visibleRect(w);
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
            area = arrowRect(spin, QStyle::SC_SpinBoxEditField);
        QTest::mouseClick(w, Qt::LeftButton, {}, area.center());
        return "click " + name(w) + " to enter \"" + number.toStdString() + "\"";
    }

    std::string press(const SpecialKey &k)
    {
        QWidget *target = keyTarget();
        if (target == window.Figurama->tabRow())
            m_aimedAtTabRow = true;
        QString typed;
        if (k.key == Qt::Key_Return)
            typed = QChar(QChar::ParagraphSeparator);
        else if (k.key == Qt::Key_Space)
            typed = QStringLiteral(" ");
        else if (k.key == Qt::Key_Tab)
            typed = QStringLiteral("\t");
        if (target == window.Memo1)
            m_memoTyped = QString(); // edited, but not simply by insertion
        if (!typed.isEmpty())
            noteMemoTyping(target, typed);
        const QString text = k.key == Qt::Key_Return ? QStringLiteral("\r")
                : k.key == Qt::Key_Space             ? QStringLiteral(" ")
                : k.key == Qt::Key_Tab               ? QStringLiteral("\t")
                                                     : QString();
        QTest::sendKeyEvent(QTest::Click, window.windowHandle(), k.key, text, k.modifiers);
        return std::string("press ") + k.name + " in " + name(target);
    }

    std::string contextMenu()
    {
        QWidget *w = pickControl();
        if (!w
            || !(w->inherits("QLineEdit") || w->inherits("QAbstractSpinBox")
                 || w->inherits("QPlainTextEdit") || w->inherits("ui::TPaintBox")))
            return clickControl();
        // The menu runs its own loop; a timer picks one of its enabled entries or closes it.
        const int pick = static_cast<int>(below(m_random, 8));
        m_menuChoice = QStringLiteral("menu");
        m_menuRounds = 0;
        QTimer::singleShot(0, [this, pick] { answerMenu(pick, 0); });
        QWidget *target = w;
        if (auto *memo = qobject_cast<QPlainTextEdit *>(w)) {
            target = memo->viewport();
            m_memoTyped = QString();
        }
        const QPoint at = pointIn(visibleRect(target));
        // The press opens the menu (on this platform, as on X11) and the menu's loop runs inside
        // it.
        QTest::mouseClick(target, Qt::RightButton, {}, at);
        return "context menu of " + name(w) + ": " + shownText(m_menuChoice).toStdString();
    }

    // Picks an enabled entry of the open menu, and of the submenu it may open in turn, or
    // closes it; whatever stays open is closed after that.
    void answerMenu(int pick, int round)
    {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) {
            // A box that opened first is answered first; the menu may come after it.
            if (QApplication::activeModalWidget() && round < 1000)
                QTimer::singleShot(5, [this, pick, round] { answerMenu(pick, round + 1); });
            return;
        }
        QList<QAction *> enabled;
        for (QAction *a : menu->actions())
            if (a->isEnabled() && !a->isSeparator())
                enabled << a;
        if (m_menuRounds++ < 2 && pick < enabled.size()) {
            m_menuChoice += QStringLiteral(" / ") + enabled[pick]->text();
            menu->setActiveAction(enabled[pick]);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            QTest::keyClick(menu, Qt::Key_Escape);
        }
        QTimer::singleShot(0, [this, pick, round] { answerMenu(pick, round + 1); });
    }

    std::string fillClipboard()
    {
        QString text;
        for (std::size_t i = 0, n = 1 + below(m_random, 12); i < n; ++i)
            text += kCharacters[below(m_random, kCharacters.size())];
        if (chance(m_random, 10))
            text += QStringLiteral("\n2");
        if (chance(m_random, 10)) {
            // Between two characters, not inside one of two UTF-16 units.
            qsizetype at = static_cast<qsizetype>(below(m_random, text.size() + 1));
            if (at > 0 && at < text.size() && text[at].isLowSurrogate())
                --at;
            text.insert(at, QChar(0));
        }
        QApplication::clipboard()->setText(text);
        return "copy \"" + shownText(text).toStdString() + "\" from another program";
    }

    std::string changePermissions()
    {
        // Someone else makes the folder or one of the files read-only, or writable again.
        const bool readOnly = chance(m_random, 50);
        const QFile::Permissions bits = readOnly
                ? QFile::ReadOwner | QFile::ExeOwner
                : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        switch (below(m_random, 3)) {
        case 0:
            QFile::setPermissions(m_dir.path(), bits);
            return readOnly ? "make the folder read-only" : "make the folder writable";
        case 1:
            QFile::setPermissions(QStringLiteral("FIGURAMA.TXT"), bits & ~QFile::ExeOwner);
            return readOnly ? "make FIGURAMA.TXT read-only" : "make FIGURAMA.TXT writable";
        default:
            QFile::setPermissions(QStringLiteral("figurama.bmp"), bits & ~QFile::ExeOwner);
            return readOnly ? "make figurama.bmp read-only" : "make figurama.bmp writable";
        }
    }

    std::string changeWindowState()
    {
        if (window.isMaximized()) {
            window.showNormal();
            return "restore the window";
        }
        window.showMaximized();
        return "maximise the window";
    }

    // ---- the checks ----------------------------------------------------------------------

    void rememberFiles()
    {
        m_textState = FileState::of(QStringLiteral("FIGURAMA.TXT"));
        m_bitmapState = FileState::of(QStringLiteral("figurama.bmp"));
    }

    static QByteArray readAll(const QString &name)
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::string checkBitmap() const
    {
        QFile file(QStringLiteral("figurama.bmp"));
        if (!file.open(QIODevice::ReadOnly))
            return "figurama.bmp cannot be read";
        const QByteArray bmp = file.readAll();
        const auto field = [&bmp](int at, int size) {
            quint32 value = 0;
            for (int i = size - 1; i >= 0; --i)
                value = value << 8 | quint8(bmp[at + i]);
            return value;
        };
        if (bmp.size() < 54 || !bmp.startsWith("BM"))
            return "figurama.bmp has no bitmap header";
        const quint32 width = field(18, 4), height = field(22, 4);
        const quint32 expected = 54 + height * ((width * 3 + 3) / 4 * 4);
        if (field(2, 4) != quint32(bmp.size()) || field(10, 4) != 54 || field(14, 4) != 40
            || field(28, 2) != 24 || field(30, 4) != 0 || quint32(bmp.size()) != expected)
            return "figurama.bmp is not a whole uncompressed bitmap";
        if (int(width) != window.width() || int(height) != window.height())
            return "figurama.bmp is " + std::to_string(width) + " x " + std::to_string(height);
        if (QImage::fromData(bmp, "BMP").isNull())
            return "figurama.bmp does not decode";
        return {};
    }

    // The block a send appended, checked line by line against the page it came from.
    std::string checkBlock(const QStringList &lines) const
    {
        const QString stars(40, u'*');
        if (lines.size() < 2 || lines.front() != stars || lines.back() != stars)
            return "the appended lines are no whole block";
        const QString &title = lines[1];
        bool matches = false;
        if (title == QLatin1String("Triangle solver")) {
            matches = lines.size() == 6 && lines[2] == window.Lwarning->caption()
                    && lines[3].startsWith(QLatin1String("Side a = "))
                    && lines[4].startsWith(QLatin1String("Angle A = "));
        } else if (title == QLatin1String("Pythagorean Triple Generator")) {
            matches = lines.size() == 5
                    && lines[2]
                            == QStringLiteral("u = ") + window.SpinU->text()
                                    + QStringLiteral(",  v = ") + window.SpinV->text();
        } else if (title == QLatin1String("Polygon Creator")) {
            matches = lines.size() == 11
                    && lines[2]
                            == window.LName->caption() + QStringLiteral(",  (")
                                    + window.NumSide->text() + QStringLiteral(" sides)")
                    && lines[6].startsWith(QStringLiteral("The length of each side was set = ")
                                           + window.SideLength->text() + QStringLiteral(",   "));
        }
        if (matches)
            return {};
        return "a block that does not match its page: \""
                + shownText(lines.join(QStringLiteral("|"))).toStdString() + "\"";
    }

    // How the memo changed in this action, if it did wrongly; the model follows it.
    std::string checkMemo(int blocksSent)
    {
        QTextDocument *document = window.Memo1->document();
        const int revision = document->revision();
        const bool changed = revision != m_memoRevision;
        m_memoRevision = revision;
        if (m_memoTyped) {
            // Typed into: a plain insertion must be exactly what was typed.
            if (!m_memoTyped->isEmpty() && document->toRawText() != *m_memoTyped)
                return "the memo does not hold what was typed into it";
            m_memo = window.Memo1->text();
            if (blocksSent > 0)
                return "a send while typing into the memo";
            return {};
        }
        if (!changed && blocksSent == 0)
            return {};
        if (!changed)
            return "\"Information has been sent.\" but the memo did not change";

        // Grown at the end only: the old text stays a prefix, and what follows is whole blocks.
        const QString now = window.Memo1->text();
        if (!now.startsWith(m_memo))
            return "the memo changed other than at its end";
        QString added = now.mid(m_memo.size());
        const bool atLineStart = m_memo.isEmpty() || m_memo.endsWith(QLatin1String("\r\n"));
        if (!atLineStart) {
            if (!added.startsWith(QLatin1String("\r\n")))
                return "a block after unbroken text does not begin a new line";
            added = added.mid(2);
        } else if (!added.endsWith(QLatin1String("\r\n"))) {
            return "a block does not end its last line";
        } else {
            added.chop(2);
        }
        const QStringList lines = added.split(QStringLiteral("\r\n"));
        if (blocksSent != 1)
            return "the memo grew with " + std::to_string(blocksSent)
                    + " \"Information has been sent.\" boxes";
        if (std::string fault = checkBlock(lines); !fault.empty())
            return fault;
        m_memo = now;
        return {};
    }

    std::string checkFiles(int saves, int errors)
    {
        for (const QString &entry :
             QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            if (entry != QLatin1String("FIGURAMA.TXT") && entry != QLatin1String("figurama.bmp"))
                return "a file left behind: " + entry.toStdString();
        const FileState text = FileState::of(QStringLiteral("FIGURAMA.TXT"));
        const FileState bitmap = FileState::of(QStringLiteral("figurama.bmp"));
        const int replaced = (text != m_textState) + (bitmap != m_bitmapState);
        if (replaced != saves)
            return std::to_string(saves) + " \"File has been saved.\" for "
                    + std::to_string(replaced) + " files replaced";
        if (saves > 0 && errors > 0)
            return "a save confirmed after an error";
        // Nothing marked read-only is written, and a save fails only where something is.
        const bool folderWritable = FileState::of(m_dir.path()).writable;
        const auto mayWrite = [folderWritable](const FileState &before) {
            return folderWritable && (!before.exists || before.writable);
        };
        if ((text != m_textState && !mayWrite(m_textState))
            || (bitmap != m_bitmapState && !mayWrite(m_bitmapState)))
            return "a file was replaced where the folder or the file is read-only";
        if (m_cannotCreate && mayWrite(m_textState) && mayWrite(m_bitmapState))
            return "\"Cannot create file\" where nothing is read-only";
        if (text != m_textState) {
            if (!text.exists)
                return "FIGURAMA.TXT disappeared";
            if (readAll(QStringLiteral("FIGURAMA.TXT")) != window.Memo1->text().toUtf8())
                return "FIGURAMA.TXT does not hold the memo";
            m_savedText = window.Memo1->text();
        }
        if (bitmap != m_bitmapState) {
            if (!bitmap.exists)
                return "figurama.bmp disappeared";
            if (std::string fault = checkBitmap(); !fault.empty())
                return fault;
        }
        m_textState = text;
        m_bitmapState = bitmap;
        return {};
    }

    std::string check(std::size_t boxesBefore)
    {
        if (!m_messages.problem.isEmpty())
            return m_messages.problem.toStdString();

        // Still answering, and quiet: a queued call runs, and no paint box paints again once
        // everything deferred has run.
        bool answered = false;
        QTimer::singleShot(0, [&answered] { answered = true; });
        const int paintsBefore = m_paints.paints();
        QApplication::processEvents();
        if (!answered)
            return "the window does not answer";
        if (m_paints.paints() != paintsBefore) {
            settle();
            const int again = m_paints.paints();
            QApplication::processEvents();
            QApplication::processEvents();
            if (m_paints.paints() != again)
                return "a paint box keeps repainting";
        }
        if (!window.isVisible())
            return "the window closed";

        int errors = 0, sent = 0, saved = 0;
        m_cannotCreate = false;
        static const QRegularExpression kKnownError(
                QStringLiteral(
                        "^('.*' is not a valid (floating point|integer) value|Invalid floating "
                        "point "
                        "operation|Floating point division by zero|Floating point overflow|Cannot "
                        "create file (FIGURAMA\\.TXT|figurama\\.bmp)|Cannot write file .*|Unable "
                        "to "
                        "insert a line)\\.$"),
                QRegularExpression::DotMatchesEverythingOption);
        for (std::size_t i = boxesBefore; i < m_messages.boxes.size(); ++i) {
            const ui::MessageBoxContent &box = m_messages.boxes[i];
            if (box.icon == QMessageBox::Critical) {
                ++errors;
                m_cannotCreate =
                        m_cannotCreate || box.text.startsWith(QLatin1String("Cannot create"));
                ++m_errorCount;
                ++m_errorKinds[box.text.startsWith(u'\'') ? QStringLiteral("not a number")
                                                          : box.text.section(u':', 0, 0)];
                if (!kKnownError.match(box.text).hasMatch())
                    return "an error box of unknown text \"" + shownText(box.text).toStdString()
                            + "\"";
            } else if (box.text == kSent) {
                ++sent;
                ++m_sentCount;
            } else if (box.text == kSaved) {
                ++saved;
                ++m_savedCount;
            } else {
                return "a box \"" + box.text.toStdString() + "\"";
            }
        }
        if (errors > 1) {
            std::string texts;
            for (std::size_t i = boxesBefore; i < m_messages.boxes.size(); ++i)
                texts += " \"" + shownText(m_messages.boxes[i].text).toStdString() + "\"";
            return std::to_string(errors) + " error boxes for one action:" + texts;
        }
        if (errors + sent + saved > 1)
            return std::to_string(errors + sent + saved) + " boxes for one action";

        if (!m_aimedAtTabRow && window.Figurama->currentIndex() != m_pageBefore)
            return "the page changed to " + std::to_string(window.Figurama->currentIndex());

        if (std::string fault = checkMemo(sent); !fault.empty())
            return fault;
        if (std::string fault = checkFiles(saved, errors); !fault.empty())
            return fault;
        if (++m_sinceFullCheck >= 500) {
            m_sinceFullCheck = 0;
            if (window.Memo1->text() != m_memo)
                return "the memo no longer holds what it was given";
        }
        return {};
    }

    void reportCoverage(unsigned long actions)
    {
        std::cout << "random user: " << m_messages.boxes.size() << " boxes ("
                  << m_messages.realBoxes << " of them real), " << m_dialogs.exports << " exports ("
                  << m_messages.questions << " asked to replace), " << m_dialogs.prints
                  << " prints: " << m_errorCount << " errors, " << m_sentCount << " sends, "
                  << m_savedCount << " saves; memo " << m_memo.size() << " characters" << std::endl;
        for (const auto &[kind, count] : m_errorKinds)
            std::cout << "  " << count << " x " << kind.toStdString() << std::endl;
        if (actions < 3000)
            return;
        // The run must have reached every tab and every control that takes input and shows from
        // the start.
        for (int tab = 0; tab < window.Figurama->count(); ++tab)
            EXPECT_TRUE(m_clickedTabs.count(tab)) << "tab " << tab << " never clicked";
        for (const QString &n : m_inputControls)
            EXPECT_TRUE(m_clicked.count(n)) << n.toStdString() << " never clicked";
    }

    unsigned long m_seed;
    Random m_random;
    AnsweringMessages m_messages;
    AnsweringDialogs m_dialogs;
    QTemporaryDir m_dir;
    QString m_previousDirectory;
    PaintCounter m_paints; // the three paint boxes

    int m_pageBefore = 0;
    bool m_aimedAtTabRow = false;
    std::optional<QString> m_memoTyped; // set when the action typed into the memo
    QString m_memo; // the memo's text as the actions so far have made it
    int m_memoRevision = 0;
    int m_sinceFullCheck = 0;
    FileState m_textState, m_bitmapState;
    QString m_savedText; // what the last confirmed save of FIGURAMA.TXT wrote
    QString m_menuChoice;
    int m_menuRounds = 0; // menus answered by a pick in this action
    const bool m_trace = std::getenv("FIGURAMA_TRACE") != nullptr; // every action as it is done
    std::deque<std::string> m_recent;
    std::deque<std::function<std::string()>> m_plan; // the next steps of a number being entered
    std::set<QString> m_clicked;
    std::set<int> m_clickedTabs;
    QStringList m_inputControls; // those shown from the start
    bool m_cannotCreate = false; // in this action
    int m_errorCount = 0, m_sentCount = 0, m_savedCount = 0;
    std::map<QString, int> m_errorKinds;
};

TEST_F(RandomUserTest, ActionsAcrossTheWholeWindow)
{
    run(fromEnvironment("FIGURAMA_ACTIONS", 3000));
}

} // namespace
