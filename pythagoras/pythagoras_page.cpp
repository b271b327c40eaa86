#include "ui/tab_book.h"

#include "pythagoras/triple_figure.h"
#include "ui/figure_painter.h"
#include "ui/on_exit.h"

#include <QPainter>
#include <QPushButton>

#include <cstdint>
#include <optional>
#include <string>

void TTabBook::PythUpdate(QObject *)
{
    // Both generators are read before anything is stored: a text that is no whole number ends
    // the update here, and the triple, the caption and the drawing stay as they were.
    // A blank generator reads as 1 and gets "1" written back; that write raises the change
    // event, so the update runs once more, nested, and ends in the state this run goes on to.
    // What this run read is kept for the working when it ends, also with an error: each value
    // is noted before its write, so that when the nested run fails on v, this record, which
    // stands over the nested one, has u and names the text of v that failed.
    pythagoras::UpdateRecord record;
    record.updated = true;
    record.uText = SpinU->text().toStdString();
    record.vText = SpinV->text().toStdString();
    const ui::OnExit keep([this, &record] {
        m_tripleRecord = record;
        workingChanged(WorkingPage::Triples);
    });
    const auto readGenerator = [this](ui::SpinEdit *spin, std::optional<std::int32_t> &noted) {
        const std::string text = spin->text().toStdString();
        const pythagoras::GeneratorReading reading =
                m_guard.reading(spin, [&] { return pythagoras::readGenerator(text); });
        noted = reading.value;
        if (reading.correctedText)
            m_guard.writeText(spin, QString::fromStdString(*reading.correctedText));
        return reading.value;
    };
    const std::int32_t u = readGenerator(SpinU, record.u);
    const std::int32_t v = readGenerator(SpinV, record.v);
    PythTriple = pythagoras::tripleFromGenerators(u, v);
    updateTripleDrawing();
    BPythToMemo->setText(QStringLiteral("Send to Last Page"));
    PBTriple->update();
    announcer().announce(ui::Announcer::Topic::Triple, tripleAnnouncement());
}

QString TTabBook::tripleAnnouncement() const
{
    return QString::fromStdString(pythagoras::tripleDescription(PythTriple));
}

void TTabBook::updateTripleDrawing()
{
    pythFigure = pythagoras::tripleFigure(PythTriple, PBTriple->width(), PBTriple->height(),
                                          PBTriple->figureStyle());
    PBTriple->setAccessibleDescription(
            QString::fromStdString(pythagoras::tripleDescription(PythTriple)));
}

void TTabBook::PBTriplePaint(ui::TPaintBox *Sender)
{
    if (QPainter *painter = Sender->painter())
        ui::paintFigure(*painter, pythFigure);
}
