#include "ui/tab_book.h"

#include "pythagoras/triple_figure.h"
#include "ui/figure_painter.h"

#include <QPainter>
#include <QPushButton>

#include <cstdint>
#include <string>

void TTabBook::PythUpdate(QObject *)
{
    // Both generators are read before anything is stored: a text that is no whole number ends
    // the update here, and the triple, the caption and the drawing stay as they were.
    // A blank generator reads as 1 and gets "1" written back; that write raises the change
    // event, so the update runs once more, nested, and ends in the state this run goes on to.
    const auto readGenerator = [this](ui::SpinEdit *spin) {
        const pythagoras::GeneratorReading reading =
                pythagoras::readGenerator(spin->text().toStdString());
        if (reading.correctedText)
            m_guard.writeText(spin, QString::fromStdString(*reading.correctedText));
        return reading.value;
    };
    const std::int32_t u = readGenerator(SpinU);
    const std::int32_t v = readGenerator(SpinV);
    PythTriple = pythagoras::tripleFromGenerators(u, v);
    UpdateTripleDrawing();
    BPythToMemo->setText(QStringLiteral("Send to Last Page"));
    PBTriple->update();
}

void TTabBook::UpdateTripleDrawing()
{
    PythFigure = pythagoras::tripleFigure(PythTriple, PBTriple->width(), PBTriple->height(),
                                          PBTriple->figureStyle());
    PBTriple->setAccessibleDescription(
            QString::fromStdString(pythagoras::tripleDescription(PythTriple)));
}

void TTabBook::PBTriplePaint(ui::TPaintBox *Sender)
{
    if (QPainter *painter = Sender->painter())
        ui::paintFigure(*painter, PythFigure);
}
