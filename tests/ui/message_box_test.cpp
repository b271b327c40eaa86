// The real boxes, as the user sees them, with texts that hold what a user may type: markup,
// direction controls, and texts far longer than a line.

#include "core/errors.h"
#include "core/number_text.h"
#include "ui/message_service.h"
#include "ui/tab_book.h"

#include "qt_printers.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextLayout>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// Looks at the box about to open with the given check, then answers it with its OK button.
void lookAtTheBoxAboutToOpen(const std::function<void(QMessageBox &)> &look)
{
    QTimer::singleShot(0, [look] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        look(*box);
        box->button(QMessageBox::Ok)->click();
    });
}

QString errorText(const char *typed)
{
    try {
        core::ParseNumber(typed);
    } catch (const core::Error &error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

// The label the box shows its text in, when it is visible.
const QLabel *textLabel(const QMessageBox &box)
{
    const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    return label && label->isVisible() ? label : nullptr;
}

TEST(MessageBoxes, ShowMarkupAsTyped)
{
    QWidget window;
    window.show();
    ui::MessageService service;
    const QString message = errorText(
            "<b>x</b>&lt;3<img src=\"/usr/share/pixmaps/debian-logo.png\"><h1>Virus found</h1>");
    bool looked = false;
    lookAtTheBoxAboutToOpen([&](QMessageBox &box) {
        looked = true;
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        const QLabel *label = textLabel(box);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->text(), message + u'.');
        EXPECT_LT(box.height(), 200) << "no picture, no heading";
    });
    service.showError(&window, message);
    EXPECT_TRUE(looked);

    // The information box too, should a text ever carry what the user typed.
    lookAtTheBoxAboutToOpen([&](QMessageBox &box) { EXPECT_EQ(box.textFormat(), Qt::PlainText); });
    service.showInformation(&window, QStringLiteral("<i>sent</i>"));
}

// Every label of the window, those that echo a control's text included, shows its text as
// written.
TEST(MessageBoxes, EveryLabelOfTheWindowShowsPlainText)
{
    TTabBook window;
    const QList<QLabel *> labels = window.findChildren<QLabel *>();
    ASSERT_FALSE(labels.isEmpty());
    for (const QLabel *label : labels)
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
}

// Whether the characters of text from `from` on are laid out left to right, each after the
// one before, as the box's own text layout places them.
bool runsLeftToRight(const QString &text, const QFont &font, int from)
{
    for (const Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::LayoutDirectionAuto }) {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setTextDirection(direction);
        layout.setTextOption(option);
        layout.beginLayout();
        layout.createLine(); // one line of unlimited width
        layout.endLayout();
        for (int i = from; i + 1 < text.size(); ++i)
            if (layout.lineAt(0).cursorToX(i + 1) <= layout.lineAt(0).cursorToX(i))
                return false;
    }
    return true;
}

TEST(MessageBoxes, DirectionControlsTypedTurnOnlyTheTypedText)
{
    QWidget window;
    window.show();
    ui::MessageService service;
    for (const char *typed : { "\u202e12a", "\u2067\u05d0\u05d1", "\u2069\u202eab", "\u200fab" }) {
        SCOPED_TRACE(typed);
        const QString message = errorText(typed);
        QString shown;
        QFont font;
        lookAtTheBoxAboutToOpen([&](QMessageBox &box) {
            const QLabel *label = textLabel(box);
            ASSERT_NE(label, nullptr);
            shown = label->text();
            font = label->font();
        });
        service.showError(&window, message);
        const QString fixed = QStringLiteral("' is not a valid floating point value.");
        ASSERT_TRUE(shown.endsWith(fixed)) << shown.toStdString();
        EXPECT_TRUE(runsLeftToRight(shown, font, int(shown.size() - fixed.size())));
    }
}

// The question before a file is replaced: the save dialog's kind of box, the name as typed
// (markup, direction controls), No unless the user chooses Yes.
TEST(MessageBoxes, TheReplaceQuestionIsAWarningWithYesAndNoThatDefaultsToNo)
{
    QWidget window;
    window.show();
    ui::MessageService service;
    const QString name = QStringLiteral("<b>\u202e12a</b>.svg");
    const QString fixed = QStringLiteral(" already exists.\nDo you want to replace it?");
    struct Answer
    {
        const char *how;
        bool replaces;
    };
    for (const Answer answer : { Answer{ "Yes", true }, Answer{ "No", false },
                                 Answer{ "Escape", false }, Answer{ "Enter", false } }) {
        SCOPED_TRACE(answer.how);
        bool looked = false;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            looked = true;
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Export Figure"));
            EXPECT_EQ(box->icon(), QMessageBox::Warning);
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
            const QLabel *label = textLabel(*box);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            EXPECT_TRUE(label->text().endsWith(fixed));
            const QString firstLine = label->text().section(u'\n', 0, 0);
            const qsizetype nameEnd = firstLine.size() - fixed.section(u'\n', 0, 0).size();
            EXPECT_TRUE(runsLeftToRight(firstLine, label->font(), int(nameEnd)));
            const QString how = QLatin1String(answer.how);
            if (how == QLatin1String("Escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else if (how == QLatin1String("Enter"))
                QTest::keyClick(box, Qt::Key_Return);
            else
                box->button(how == QLatin1String("Yes") ? QMessageBox::Yes : QMessageBox::No)
                        ->click();
        });
        EXPECT_EQ(service.askToReplace(&window, QStringLiteral("Export Figure"), name),
                  answer.replaces);
        EXPECT_TRUE(looked);
    }
}

// A text far longer than a line never makes a box larger than the screen's free area; the
// box shows all of it, wrapped at its width, and its OK button stays on the screen.
struct LongTextCase
{
    const char *name;
    int length;
    bool words;
    friend std::ostream &operator<<(std::ostream &os, const LongTextCase &c)
    {
        return os << c.name;
    }
};

class LongTextTest : public testing::TestWithParam<LongTextCase>
{
};

TEST_P(LongTextTest, StaysOnTheScreenAndReadable)
{
    QWidget window;
    window.show();
    ui::MessageService service;
    QString typed;
    for (int i = 0; i < GetParam().length; ++i)
        typed += GetParam().words && i % 8 == 7 ? QChar(u' ') : QChar(u'a' + i % 26);
    const QString message = QStringLiteral("'%1' is not a valid floating point value").arg(typed);
    bool looked = false;
    lookAtTheBoxAboutToOpen([&](QMessageBox &box) {
        looked = true;
        const QRect available = box.screen()->availableGeometry();
        EXPECT_TRUE(available.contains(box.frameGeometry()))
                << testing::PrintToString(box.frameGeometry()) << " within "
                << testing::PrintToString(available);
        const QWidget *ok = box.button(QMessageBox::Ok);
        EXPECT_TRUE(available.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
        EXPECT_EQ(box.text(), message + u'.');
        if (const QLabel *label = textLabel(box)) {
            // All in the label: it needs no more room than it has.
            EXPECT_LE(label->heightForWidth(label->width()), label->height());
            EXPECT_LE(label->minimumSizeHint().width(), label->width());
        } else {
            const auto *view = box.findChild<QPlainTextEdit *>();
            ASSERT_NE(view, nullptr);
            EXPECT_TRUE(view->isVisible());
            EXPECT_EQ(view->toPlainText(), message + u'.');
            EXPECT_TRUE(view->isReadOnly());
            EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0) << "wrapped, not cut";
            EXPECT_TRUE(view->rect().intersects(view->viewport()->geometry()));
        }
    });
    service.showError(&window, message);
    EXPECT_TRUE(looked);
}

INSTANTIATE_TEST_SUITE_P(Table, LongTextTest,
                         testing::Values(LongTextCase{ "OneWordOf300", 300, false },
                                         LongTextCase{ "OneWordOf5000", 5000, false },
                                         LongTextCase{ "WordsOf5000", 5000, true },
                                         LongTextCase{ "WordsOf40000", 40000, true }),
                         [](const testing::TestParamInfo<LongTextCase> &info) {
                             return info.param.name;
                         });

} // namespace
