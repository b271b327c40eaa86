#include "ui/tab_book.h"

#include "polygon/polygon_figure.h"
#include "polygon/polygon_values.h"
#include "ui/figure_painter.h"
#include "ui/on_exit.h"

#include <QCheckBox>
#include <QPainter>
#include <QPushButton>

namespace {

QString fromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

void TTabBook::PolyUpdate(QObject *)
{
    // Also when an error ends the update: the drawing reads the count's text as it stands.
    bool repaint = false;
    const ui::OnExit draw([this, &repaint] {
        updatePolygonDrawing();
        if (repaint)
            PBPoly->update(m_polygonDrawn);
    });
    // What this run read, kept for the working when it ends, also with an error; it then
    // stands over what a nested run kept. Both texts are read as this run found them, so the
    // record names every correction of them, also one a nested run made first.
    polygon::UpdateRecord record;
    record.updated = true;
    record.countText = NumSide->text().toStdString();
    record.lengthText = SideLength->text().toStdString();
    const ui::OnExit keep([this, &record] {
        m_polygonRecord = record;
        workingChanged(WorkingPage::Polygons);
    });
    // Each corrected text raises the control's change event inside the write, so the whole
    // update runs once more, nested, from the corrected texts, before this run goes on.
    const auto count = m_guard.reading(NumSide, [&] { return polygon::recordSideCount(record); });
    if (count.correctedText)
        m_guard.writeText(NumSide, fromUtf8(*count.correctedText));
    const auto length =
            m_guard.reading(SideLength, [&] { return polygon::recordSideLength(record); });
    // The nested run of the count's write has made the length's correction already when the
    // corrected count called for it.
    if (length.correctedText && SideLength->text() != fromUtf8(*length.correctedText))
        m_guard.writeText(SideLength, fromUtf8(*length.correctedText));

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
    repaint = true;
    announcer().announce(ui::Announcer::Topic::Polygon, polygonAnnouncement());
}

QString TTabBook::polygonAnnouncement() const
{
    // The name, then the values in the order the page lists them, those of a circle only
    // while it shows.
    QStringList parts{ LName->caption() };
    for (const ui::Label *value : { LExtAng, LIntAng, LArea, LTotAng, LInnerR, LInnerA, LOuterR,
                                    LOuterA, LBigPi, LSmallPi }) {
        if (value->isVisibleTo(value->parentWidget()))
            parts << value->caption().simplified();
    }
    return parts.join(QStringLiteral(". "));
}

void TTabBook::updatePolygonDrawing()
{
    polyFigure =
            polygon::polygonFigure(NumSide->text().toStdString(), PBPoly->width(), PBPoly->height(),
                                   ShowCircumscribed, ShowInscribed, PBPoly->figureStyle());
    m_polygonDrawn |= ui::figureBounds(polyFigure);
    PBPoly->setAccessibleDescription(QString::fromStdString(polygon::figureDescription(
            NumSide->text().toStdString(), ShowCircumscribed, ShowInscribed)));
}

void TTabBook::PBPolyPaint(ui::TPaintBox *Sender)
{
    if (QPainter *painter = Sender->painter())
        ui::paintFigure(*painter, polyFigure);
}
