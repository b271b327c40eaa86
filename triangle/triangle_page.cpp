// The handlers of the Triangles page: they read the edits, call the page's plain code and write
// captions, colours, visibility and places back.

#include "ui/tab_book.h"

#include "core/numeric.h"
#include "triangle/calculation.h"
#include "triangle/figure.h"
#include "triangle/working.h"
#include "ui/figure_painter.h"
#include "ui/on_exit.h"

#include <QCheckBox>
#include <QPainter>
#include <QPushButton>

namespace {

void setBackground(QWidget *edit, const QColor &colour)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, colour);
    edit->setPalette(palette);
}

const QColor kWhite(255, 255, 255);
const QColor kLime(0, 255, 0);

QString fromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

void TTabBook::ReadTriangleInput(ui::Edit *edit, const triangle::Reading &reading, int index)
{
    if (reading.blank)
        m_guard.writeText(edit, QString::fromLatin1(triangle::kBlankText));
    switch (triangle::colourAfter(reading, index)) {
    case triangle::EditColour::Unchanged:
        break;
    case triangle::EditColour::White:
        setBackground(edit, kWhite);
        break;
    case triangle::EditColour::Lime:
        setBackground(edit, kLime);
        break;
    }
}

void TTabBook::BCalculateClick(QObject *)
{
    // Also when an error ends the calculation part-way: the values stored until then are drawn.
    const ui::OnExit draw([this] { updateTriangleDrawing(); });
    // In reading order: index i is edits[i - 1].
    ui::Edit *const edits[] = { ESidea, EAngleC, ESideb, EAngleA, ESidec, EAngleB };
    triangle::CalculationInput input;
    for (int i = 0; i < 6; ++i)
        input.texts[i] = edits[i]->text().toStdString();
    input.degrees = DegRad->isChecked();
    input.secondSolution = CSoln2->isChecked();
    input.values = TriangleValues;
    input.solved = TriangleSolved;
    const triangle::Calculation done = triangle::calculate(input);
    // The working is written from what the calculation did; the guard adds an error's message.
    m_triangleRecord = triangle::calculationRecord(done);
    workingChanged(WorkingPage::Triangles);

    // What the calculation did, in the order it did it; up to its error, if one ended it.
    AngleFactor = done.angleFactor;
    DegRad->setText(fromUtf8(done.unitCaption));
    nameAngleEdits();
    AngleDisplayFactor = done.angleDisplayFactor;
    // Undoes the "Saved" that saving a picture leaves on the button.
    BPrint->setText(QStringLiteral("Save to BITMAP"));
    LAngWarn->setVisible(done.angleWarning);
    for (int i = 0; i < 6; ++i) {
        if (done.readings[i])
            ReadTriangleInput(edits[i], *done.readings[i], i + 1);
    }
    TriangleValues = done.values;
    if (done.mask)
        Lwarning->show();
    if (done.secondSolutionShown)
        CSoln2->setVisible(*done.secondSolutionShown);
    if (done.caption)
        Lwarning->setCaption(fromUtf8(*done.caption));
    TriangleSolved = done.solved;
    if (done.resultLine)
        LValues->setCaption(fromUtf8(*done.resultLine));
    // Deferred: the paint runs after this handler, and sees the flag already set.
    if (done.repaint)
        PBTriangle->update();
    if (done.error) {
        // Reading stops at the edit it could not read; an error after all six were read comes
        // from solving, and is about no one text.
        for (int i = 0; i < 6 && !done.mask; ++i) {
            if (!done.readings[i]) {
                m_guard.setTextSource(edits[i]);
                break;
            }
        }
        std::rethrow_exception(done.error);
    }
    announcer().announce(ui::Announcer::Topic::Triangle, triangleAnnouncement());
}

void TTabBook::BResetClick(QObject *)
{
    for (ui::Edit *edit : { ESidea, EAngleA, ESideb, EAngleB, ESidec, EAngleC })
        m_guard.writeText(edit, QStringLiteral("0"));
    for (ui::Edit *edit : { EAngleA, EAngleB, EAngleC })
        setBackground(edit, kWhite);
    TriangleValues = triangle::Values();
    TriangleSolved = false;
    Lwarning->setCaption(QStringLiteral("Enter three values."));
    for (QWidget *control :
         std::initializer_list<QWidget *>{ CSoln2, LsA, LsB, LsC, LaA, LaB, LaC })
        control->hide();
    updateTriangleDrawing();
    PBTriangle->update();
    m_triangleRecord = triangle::CalculationRecord();
    m_triangleRecord.event = triangle::CalculationRecord::Event::Reset;
    workingChanged(WorkingPage::Triangles);
    announcer().announce(ui::Announcer::Topic::Triangle, triangleAnnouncement());
}

void TTabBook::nameAngleEdits()
{
    // The unit the next calculation reads the typed angles in: every change of the box
    // recalculates at once, reading the box first.
    const QString unit =
            DegRad->isChecked() ? QStringLiteral(", degrees") : QStringLiteral(", radians");
    EAngleA->setAccessibleName(QStringLiteral("Angle A") + unit);
    EAngleB->setAccessibleName(QStringLiteral("Angle B") + unit);
    EAngleC->setAccessibleName(QStringLiteral("Angle C") + unit);
}

QString TTabBook::triangleAnnouncement() const
{
    return QString::fromStdString(triangle::resultAnnouncement(
            Lwarning->caption().toStdString(), TriangleValues, TriangleSolved, AngleDisplayFactor,
            LAngWarn->isVisibleTo(LAngWarn->parentWidget()) ? LAngWarn->caption().toStdString()
                                                            : std::string()));
}

void TTabBook::updateTriangleDrawing()
{
    triangleDrawing = triangle::triangleDrawing(TriangleValues, TriangleSolved, AngleDisplayFactor,
                                                PBTriangle->width(), PBTriangle->height(),
                                                PBTriangle->figureStyle());
    PBTriangle->setAccessibleDescription(QString::fromStdString(triangle::figureDescription(
            TriangleValues, TriangleSolved, AngleDisplayFactor, triangleDrawing.figure)));
}

// A click in an edit empties it; leaving it then calculates, reading the empty text as 0.

void TTabBook::EAngleAEnter(QObject *)
{
    m_guard.writeText(EAngleA, QString());
}

void TTabBook::EAngleBEnter(QObject *)
{
    m_guard.writeText(EAngleB, QString());
}

void TTabBook::EAngleCEnter(QObject *)
{
    m_guard.writeText(EAngleC, QString());
}

void TTabBook::ESideaEnter(QObject *)
{
    m_guard.writeText(ESidea, QString());
}

void TTabBook::ESidebEnter(QObject *)
{
    m_guard.writeText(ESideb, QString());
}

void TTabBook::ESidecEnter(QObject *)
{
    m_guard.writeText(ESidec, QString());
}

void TTabBook::PBTrianglePaint(ui::TPaintBox *Sender)
{
    QPainter *painter = Sender->painter();
    if (!painter)
        return;
    const triangle::Drawing &figure = triangleDrawing;
    ui::paintFigure(*painter, figure.figure);

    // Every place is fixed by the state, so the repaint that a move causes moves nothing.
    ui::Edit *const edits[] = { ESidea, ESideb, ESidec, EAngleA, EAngleB, EAngleC };
    for (int i = 0; i < 6; ++i)
        edits[i]->move(figure.edits[i].left, figure.edits[i].top);
    if (figure.letterLefts) {
        ui::Label *const letters[] = { LsA, LsB, LsC, LaA, LaB, LaC };
        for (int i = 0; i < 6; ++i) {
            letters[i]->move((*figure.letterLefts)[i], letters[i]->y());
            letters[i]->show();
        }
    }
    if (figure.resetsSendCaption)
        BTriToMemo->setText(QStringLiteral("Send to Last Page"));
}
