#include "ui/tab_book.h"

#include "polygon/polygon_figure.h"
#include "polygon/polygon_values.h"
#include "ui/on_exit.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

QString fromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

void draw(ui::Canvas &canvas, const polygon::Path &path)
{
    if (path.empty())
        return;
    canvas.moveTo(path.front().x, path.front().y);
    for (std::size_t i = 1; i < path.size(); ++i)
        canvas.lineTo(path[i].x, path[i].y);
}

} // namespace

void TTabBook::PolyUpdate(QObject *)
{
    // Also when an error ends the update: the drawing reads the count's text as it stands.
    const ui::OnExit describe([this] { DescribePolygonDrawing(); });
    // Each corrected text raises the control's change event inside the write, so the whole
    // update runs once more, nested, from the corrected texts, before this run goes on.
    const auto count =
            reading(NumSide, [this] { return polygon::readSideCount(NumSide->text().toStdString()); });
    if (count.correctedText)
        writeText(NumSide, fromUtf8(*count.correctedText));
    const auto length = reading(SideLength, [&] {
        return polygon::readSideLength(SideLength->text().toStdString(), count.value);
    });
    if (length.correctedText)
        writeText(SideLength, fromUtf8(*length.correctedText));

    const polygon::Captions captions = polygon::polygonCaptions(count.value, length.value);
    LIntAng->setCaption(fromUtf8(captions.interiorAngle));
    LExtAng->setCaption(fromUtf8(captions.exteriorAngle));
    LTotAng->setCaption(fromUtf8(captions.angleSum));
    LBigPi->setCaption(fromUtf8(captions.upperBound));
    LSmallPi->setCaption(fromUtf8(captions.lowerBound));
    // Written whether shown or not, so that a circle shows current values when it is checked.
    LOuterR->setCaption(fromUtf8(captions.outerRadius));
    LOuterA->setCaption(fromUtf8(captions.outerArea));
    LInnerR->setCaption(fromUtf8(captions.innerRadius));
    LInnerA->setCaption(fromUtf8(captions.innerArea));

    ShowInscribed = FlagIn->isChecked();
    LInnerR->setVisible(ShowInscribed);
    LInnerA->setVisible(ShowInscribed);
    ShowCircumscribed = FlagOut->isChecked();
    LOuterA->setVisible(ShowCircumscribed);
    LOuterR->setVisible(ShowCircumscribed);

    LArea->setCaption(fromUtf8(captions.area));
    LName->setCaption(fromUtf8(captions.name));
    BPlyToMemo->setText(QStringLiteral("Send to Last Page"));
    PBPoly->update();
    announcer().announce(ui::Announcer::Topic::Polygon, PolygonAnnouncement());
}

QString TTabBook::PolygonAnnouncement() const
{
    // The name, then the values in the order the page lists them, those of a circle only
    // while it shows.
    QStringList parts {LName->caption()};
    for (const ui::Label *value : {LExtAng, LIntAng, LArea, LTotAng, LInnerR, LInnerA, LOuterR,
                                   LOuterA, LBigPi, LSmallPi}) {
        if (value->isVisibleTo(value->parentWidget()))
            parts << value->caption().trimmed();
    }
    return parts.join(QStringLiteral(". "));
}

void TTabBook::DescribePolygonDrawing()
{
    PBPoly->setAccessibleDescription(QString::fromStdString(polygon::figureDescription(
            NumSide->text().toStdString(), ShowCircumscribed, ShowInscribed)));
}

void TTabBook::PBPolyPaint(ui::TPaintBox *Sender)
{
    const polygon::Figure figure =
            polygon::polygonFigure(NumSide->text().toStdString(), Sender->width(), Sender->height(),
                                   ShowCircumscribed, ShowInscribed);
    ui::Canvas &canvas = *Sender->canvas();
    draw(canvas, figure.polygon);
    draw(canvas, figure.circumscribed);
    draw(canvas, figure.inscribed);
}
