#include "ui/tab_book.h"

#include "pythagoras/triple_figure.h"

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
            writeText(spin, QString::fromStdString(*reading.correctedText));
        return reading.value;
    };
    const std::int32_t u = readGenerator(SpinU);
    const std::int32_t v = readGenerator(SpinV);
    PythTriple = pythagoras::tripleFromGenerators(u, v);
    DescribeTripleDrawing();
    BPythToMemo->setText(QStringLiteral("Send to Last Page"));
    PBTriple->update();
}

void TTabBook::DescribeTripleDrawing()
{
    PBTriple->setAccessibleDescription(
            QString::fromStdString(pythagoras::tripleDescription(PythTriple)));
}

void TTabBook::PBTriplePaint(ui::TPaintBox *Sender)
{
    const pythagoras::TripleFigure figure = pythagoras::tripleFigure(PythTriple);
    ui::Canvas &canvas = *Sender->canvas();
    canvas.moveTo(figure.outline.front().x, figure.outline.front().y);
    for (std::size_t i = 1; i < figure.outline.size(); ++i)
        canvas.lineTo(figure.outline[i].x, figure.outline[i].y);
    for (const pythagoras::PlacedText &text : figure.texts)
        canvas.textOut(text.place.x, text.place.y, QString::fromStdString(text.text));
}
