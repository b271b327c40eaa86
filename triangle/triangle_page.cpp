// The handlers of the Triangles page: they read the edits, call the page's plain code and write
// captions, colours, visibility and places back.

#include "ui/tab_book.h"

#include "core/numeric.h"
#include "triangle/calculation.h"
#include "triangle/figure.h"
#include "ui/on_exit.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

// Where the solving rules write: the status line and the second-solution box.
class RuleControls final : public triangle::CaptionTarget, public triangle::SecondSolutionBox
{
public:
    RuleControls(ui::Label *status, QCheckBox *secondSolution)
        : m_status(status)
        , m_secondSolution(secondSolution)
    {
    }

    void setCaption(const std::string &caption) override
    {
        m_status->setCaption(QString::fromStdString(caption));
    }
    bool isChecked() const override { return m_secondSolution->isChecked(); }
    void setVisible(bool visible) override { m_secondSolution->setVisible(visible); }

private:
    ui::Label *m_status;
    QCheckBox *m_secondSolution;
};

void setBackground(QWidget *edit, const QColor &colour)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, colour);
    edit->setPalette(palette);
}

const QColor kWhite(255, 255, 255);
const QColor kLime(0, 255, 0);

} // namespace

void TTabBook::ReadTriangleInput(ui::Edit *edit, int index)
{
    const triangle::Reading reading = this->reading(edit, [&] {
        return triangle::ReadInput(edit->text().toStdString(), index, AngleFactor);
    });
    TriangleValues[index] = reading.value;
    if (reading.blank) {
        edit->setText(QStringLiteral("0"));
        return;
    }
    if (!triangle::IsAngle(index))
        return;
    if (reading.aboveStraightAngle) {
        LAngWarn->show();
        setBackground(edit, kLime);
    } else {
        setBackground(edit, kWhite);
    }
}

void TTabBook::BCalculateClick(QObject *)
{
    // Also when an error ends the calculation part-way: the values stored until then are drawn.
    const ui::OnExit describe([this] { DescribeTriangleDrawing(); });
    AngleFactor = 1;
    if (DegRad->isChecked()) {
        AngleFactor = core::StoreDouble(static_cast<core::Extended>(core::PiValue) / 180);
        DegRad->setText(QStringLiteral("Degrees"));
    } else {
        AngleFactor = 1;
        DegRad->setText(QStringLiteral("Radians"));
    }
    NameAngleEdits();
    AngleDisplayFactor = core::StoreDouble(core::Divide(1, AngleFactor));
    // Undoes the "Saved" that saving a picture leaves on the button.
    BPrint->setText(QStringLiteral("Save to BITMAP"));
    LAngWarn->hide();

    ReadTriangleInput(ESidea, triangle::kSidea);
    ReadTriangleInput(EAngleC, triangle::kAngleC);
    ReadTriangleInput(ESideb, triangle::kSideb);
    ReadTriangleInput(EAngleA, triangle::kAngleA);
    ReadTriangleInput(ESidec, triangle::kSidec);
    ReadTriangleInput(EAngleB, triangle::kAngleB);

    const std::int16_t InputMask = triangle::InputMask(TriangleValues);
    Lwarning->show();
    const triangle::Entry &entry = triangle::kDispatchTable[InputMask];
    RuleControls controls(Lwarning, CSoln2);
    triangle::CarryOut(entry, TriangleValues, controls, controls);
    if (entry.action == triangle::Action::TooManyValues)
        TriangleSolved = false;

    LValues->setCaption(QString::fromStdString(triangle::ResultLine(TriangleValues)));

    if (triangle::MarksSolved(InputMask)) {
        // Deferred: the paint runs after this handler, and sees the flag already set.
        PBTriangle->update();
        TriangleSolved = true;
    }
    announcer().announce(ui::Announcer::Topic::Triangle, TriangleAnnouncement());
}

void TTabBook::BResetClick(QObject *)
{
    for (ui::Edit *edit : {ESidea, EAngleA, ESideb, EAngleB, ESidec, EAngleC})
        edit->setText(QStringLiteral("0"));
    for (ui::Edit *edit : {EAngleA, EAngleB, EAngleC})
        setBackground(edit, kWhite);
    TriangleValues = triangle::Values();
    TriangleSolved = false;
    Lwarning->setCaption(QStringLiteral("Enter three values."));
    for (QWidget *control : std::initializer_list<QWidget *> {CSoln2, LsA, LsB, LsC, LaA, LaB, LaC})
        control->hide();
    PBTriangle->update();
    DescribeTriangleDrawing();
    announcer().announce(ui::Announcer::Topic::Triangle, TriangleAnnouncement());
}

void TTabBook::NameAngleEdits()
{
    // The unit the next calculation reads the typed angles in: every change of the box
    // recalculates at once, reading the box first.
    const QString unit = DegRad->isChecked() ? QStringLiteral(", degrees") : QStringLiteral(", radians");
    EAngleA->setAccessibleName(QStringLiteral("Angle A") + unit);
    EAngleB->setAccessibleName(QStringLiteral("Angle B") + unit);
    EAngleC->setAccessibleName(QStringLiteral("Angle C") + unit);
}

QString TTabBook::TriangleAnnouncement() const
{
    return QString::fromStdString(triangle::ResultAnnouncement(
            Lwarning->caption().toStdString(), TriangleValues, TriangleSolved, AngleDisplayFactor,
            LAngWarn->isVisibleTo(LAngWarn->parentWidget()) ? LAngWarn->caption().toStdString()
                                                            : std::string()));
}

void TTabBook::DescribeTriangleDrawing()
{
    PBTriangle->setAccessibleDescription(QString::fromStdString(
            triangle::FigureDescription(TriangleValues, TriangleSolved, AngleDisplayFactor,
                                        PBTriangle->width(), PBTriangle->height())));
}

// A click in an edit empties it; leaving it then calculates, reading the empty text as 0.

void TTabBook::EAngleAEnter(QObject *)
{
    EAngleA->setText(QString());
}

void TTabBook::EAngleBEnter(QObject *)
{
    EAngleB->setText(QString());
}

void TTabBook::EAngleCEnter(QObject *)
{
    EAngleC->setText(QString());
}

void TTabBook::ESideaEnter(QObject *)
{
    ESidea->setText(QString());
}

void TTabBook::ESidebEnter(QObject *)
{
    ESideb->setText(QString());
}

void TTabBook::ESidecEnter(QObject *)
{
    ESidec->setText(QString());
}

void TTabBook::PBTrianglePaint(ui::TPaintBox *Sender)
{
    ui::Canvas *canvas = Sender->canvas();
    if (!canvas)
        return;
    const triangle::Figure figure = triangle::TriangleFigure(
            TriangleValues, TriangleSolved, AngleDisplayFactor, Sender->width(), Sender->height());

    if (const auto &corners = figure.outline) {
        canvas->moveTo(corners->C.x, corners->C.y);
        canvas->lineTo(corners->B.x, corners->B.y);
        canvas->lineTo(corners->A.x, corners->A.y);
        canvas->lineTo(corners->C.x, corners->C.y);
    }
    for (const triangle::PlacedText &text : figure.texts)
        canvas->textOut(text.at.x, text.at.y, QString::fromStdString(text.text));

    // Every place is fixed by the state, so the repaint that a move causes moves nothing.
    ui::Edit *const edits[] = {ESidea, ESideb, ESidec, EAngleA, EAngleB, EAngleC};
    for (int i = 0; i < 6; ++i)
        edits[i]->move(figure.edits[i].left, figure.edits[i].top);
    if (figure.letterLefts) {
        ui::Label *const letters[] = {LsA, LsB, LsC, LaA, LaB, LaC};
        for (int i = 0; i < 6; ++i) {
            letters[i]->move((*figure.letterLefts)[i], letters[i]->y());
            letters[i]->show();
        }
    }
    if (figure.resetsSendCaption)
        BTriToMemo->setText(QStringLiteral("Send to Last Page"));
}
