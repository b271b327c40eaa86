#include "tab_book.h"

#include "core/errors.h"
#include "ui/welcome_picture.h"

#include <QCheckBox>
#include <QEvent>
#include <QPushButton>
#include <QTimer>

#include <utility>

using ui::Label;

namespace {

enum class Style { Regular, Bold, BoldItalic };

QFont makeFont(const char *family, int pixels, Style style = Style::Regular)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(style != Style::Regular);
    f.setItalic(style == Style::BoldItalic);
    return f;
}

QFont arial(int pixels, Style style = Style::Regular)
{
    return makeFont("Arial", pixels, style);
}

template<typename Control>
Control *place(Control *control, const char *name, const QRect &geometry, const QFont &f)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    control->setFont(f);
    return control;
}

void setColours(QWidget *control, const QColor &text, const QColor &background)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, background);
    control->setPalette(palette);
}

Label *label(QWidget *page, const char *name, const QString &caption, const QRect &geometry,
             const QFont &f, Label::Options options = Label::AutoSize)
{
    return place(new Label(caption, options, page), name, geometry, f);
}

ui::Edit *edit(QWidget *page, const char *name, const QString &text, const QRect &geometry,
               const QFont &f)
{
    auto *e = place(new ui::Edit(text, page), name, geometry, f);
    e->setCursorPosition(0);
    return e;
}

QPushButton *button(QWidget *page, const char *name, const QString &caption, const QRect &geometry,
                    const QString &hint, bool tabStop = true)
{
    auto *b = place(new QPushButton(caption, page), name, geometry, arial(13, Style::Bold));
    b->setToolTip(hint);
    b->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    b->setAutoDefault(false);
    return b;
}

QCheckBox *checkBox(QWidget *page, const char *name, const QString &caption, const QRect &geometry,
                    const QFont &f, bool tabStop = true)
{
    auto *c = place(new QCheckBox(caption, page), name, geometry, f);
    c->setAutoFillBackground(true);
    c->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    return c;
}

ui::SpinEdit *spinEdit(QWidget *page, const char *name, int minimum, int maximum,
                       const QRect &geometry, const QFont &f)
{
    return place(new ui::SpinEdit(minimum, maximum, page), name, geometry, f);
}

ui::TPaintBox *paintBox(QWidget *page, const char *name, const QRect &geometry, const QFont &f,
                        const QColor &colour)
{
    auto *box = place(new ui::TPaintBox(page), name, geometry, f);
    box->setColor(colour);
    return box;
}

ui::Bevel *bevel(QWidget *page, const char *name, const QRect &geometry)
{
    auto *b = new ui::Bevel(page);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    return b;
}

const QString kSaveToBitmap = QStringLiteral("Save to Bitmap");
const QString kSendToLastPage = QStringLiteral("Send to Last Page");
const QString kScreenShotHint =
        QStringLiteral("In the current directory, a screen shot is saved as FIGURAMA.BMP");

} // namespace

TTabBook::TTabBook(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                      | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TabBook"));
    setWindowTitle(QStringLiteral("Figurama"));
    setFont(makeFont("System", 13));
    // The window's size is its layout's. It is not fixed in the window manager's eyes, which
    // would then offer no maximise button; a resize in the normal state springs back instead.
    setMinimumSize(kClientSize);
    resize(kClientSize);

    Figurama = new ui::Notebook(this);
    Figurama->setObjectName(QStringLiteral("Figurama"));
    Figurama->setGeometry(rect());
    Figurama->tabRow()->setFont(arial(12));
    createWelcomePage(Figurama->addPage(QStringLiteral("Welcome"), QStringLiteral("Welcome")));
    createTrianglesPage(
            Figurama->addPage(QStringLiteral("Triangles"), QStringLiteral("Triangles")));
    createPolygonsPage(Figurama->addPage(QStringLiteral("Polygons"), QStringLiteral("Polygons")));
    createPythTriplesPage(
            Figurama->addPage(QStringLiteral("Pyth. Triples"), QStringLiteral("PythTriples")));
    createSaveTextPage(Figurama->addPage(QStringLiteral("Save Text"), QStringLiteral("SaveText")));
    for (int i = 0; i < Figurama->count(); ++i)
        Figurama->page(i)->setFont(arial(13));
    Figurama->setCurrentIndex(0);

    setTabOrders();
    nameControls();
    // Each drawing as it starts; from then on the handlers that change what a drawing is drawn
    // from make it anew.
    UpdateTriangleDrawing();
    UpdatePolygonDrawing();
    UpdateTripleDrawing();
    connectEvents();
}

TTabBook::~TTabBook()
{
    // Hidden first, so that no control reports a change while the window is taken apart.
    hide();
}

void TTabBook::createWelcomePage(QWidget *page)
{
    Image1 = new ui::WelcomePicture(page);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 8, 409, 417);
}

void TTabBook::createTrianglesPage(QWidget *page)
{
    // Controls without a window of their own, in painting order: later ones cover earlier ones.
    BvTriangles = bevel(page, "BvTriangles", QRect(0, 0, 209, 355));
    PBTriangle = paintBox(page, "PBTriangle", QRect(216, 32, 369, 308), arial(11),
                          page->palette().color(QPalette::Button));
    LValues = label(page, "LValues", QStringLiteral("  "), QRect(240, 332, 6, 14),
                    arial(11, Style::Bold));
    LHeader1 = label(page, "LHeader1", QStringLiteral("Enter 3 sides, "), QRect(38, 32, 88, 17),
                     arial(13, Style::Bold), Label::FixedSize);
    LHeader2 = label(page, "LHeader2", QStringLiteral("or 2 sides && 1 angle,"),
                     QRect(38, 48, 128, 17), arial(13, Style::Bold), Label::FixedSize);
    LHeader3 = label(page, "LHeader3", QStringLiteral("or 2 angles && 1 side."),
                     QRect(38, 64, 128, 17), arial(13, Style::Bold), Label::FixedSize);
    LAngWarn = label(page, "LAngWarn",
                     QStringLiteral("Please enter angles measuring less than 180 degrees or  pi "
                                    "radians"),
                     QRect(336, 194, 121, 42), arial(11), Label::Centred | Label::WordWrap);
    setColours(LAngWarn, Qt::black, QColor(0, 255, 0));
    LAngWarn->hide();
    const QColor buttonFace = page->palette().color(QPalette::Button);
    LaA = label(page, "LaA", QStringLiteral(" A "), QRect(280, 43, 14, 13), arial(11, Style::Bold));
    LaB = label(page, "LaB", QStringLiteral(" B "), QRect(320, 43, 13, 13), arial(11, Style::Bold));
    LaC = label(page, "LaC", QStringLiteral(" C "), QRect(360, 43, 14, 13), arial(11, Style::Bold));
    LsA = label(page, "LsA", QStringLiteral(" a "), QRect(400, 43, 12, 13), arial(11, Style::Bold));
    LsB = label(page, "LsB", QStringLiteral(" b "), QRect(448, 43, 13, 13), arial(11, Style::Bold));
    LsC = label(page, "LsC", QStringLiteral(" c "), QRect(488, 43, 12, 13), arial(11, Style::Bold));
    for (Label *letter : {LaA, LaB, LaC, LsA, LsB, LsC}) {
        setColours(letter, Qt::black, buttonFace);
        letter->hide();
    }
    Lwarning = label(page, "Lwarning", QStringLiteral("INPUT THREE VALUES"), QRect(208, 0, 384, 24),
                     arial(20, Style::Bold), Label::FixedSize | Label::Centred | Label::WordWrap);
    setColours(Lwarning, Qt::red, Qt::white);

    // Controls with a window of their own lie above all of those.
    EAngleA = edit(page, "EAngleA", QStringLiteral("0"), QRect(496, 273, 33, 21), arial(11));
    EAngleB = edit(page, "EAngleB", QStringLiteral("0"), QRect(397, 81, 33, 21), arial(11));
    EAngleC = edit(page, "EAngleC", QStringLiteral("0"), QRect(280, 273, 33, 21), arial(11));
    ESidea = edit(page, "ESidea", QStringLiteral("0"), QRect(320, 174, 33, 21), arial(11));
    ESideb = edit(page, "ESideb", QStringLiteral("0"), QRect(387, 250, 33, 21), arial(11));
    ESidec = edit(page, "ESidec", QStringLiteral("0"), QRect(448, 174, 33, 21), arial(11));
    BCalculate = button(
            page, "BCalculate", QStringLiteral("Calculate Triangle"), QRect(40, 144, 129, 40),
            QStringLiteral("Use the entered information to calculate the triangle"), false);
    BReset = button(page, "BReset", QStringLiteral("Reset Values"), QRect(40, 192, 129, 40),
                    QStringLiteral("Set angles and sides to 0."), false);
    CSoln2 = checkBox(page, "CSoln2", QStringLiteral("Click: 2nd solution."),
                      QRect(40, 112, 145, 25), arial(13, Style::Bold));
    CSoln2->hide();
    DegRad = checkBox(page, "DegRad", QStringLiteral("Radians"), QRect(40, 94, 89, 17),
                      arial(16, Style::Bold), false);
    BTriToMemo = button(page, "BTriToMemo", kSendToLastPage, QRect(40, 240, 129, 40),
                        QStringLiteral("Sides and angles are added to the memo on the last page."),
                        false);
    BPrint = button(page, "BPrint", kSaveToBitmap, QRect(40, 288, 129, 40), kScreenShotHint);
}

void TTabBook::createPolygonsPage(QWidget *page)
{
    PBPoly = paintBox(page, "PBPoly", QRect(272, 80, 282, 275), arial(13), Qt::white);
    Header = bevel(page, "Header", QRect(0, 0, 225, 355));
    LInnerA =
            label(page, "LInnerA", QStringLiteral("Inner Area"), QRect(32, 152, 51, 14), arial(11));
    LNumber = label(page, "LNumber", QStringLiteral("Number of sides"), QRect(232, 8, 65, 33),
                    arial(11), Label::Centred);
    LLength = label(page, "LLength", QStringLiteral("Length of side"), QRect(304, 8, 57, 33),
                    arial(11), Label::Centred | Label::WordWrap);
    LExtAng = label(page, "LExtAng", QStringLiteral("Exterior angle"), QRect(32, 24, 66, 14),
                    arial(11));
    LArea = label(page, "LArea", QStringLiteral("Area"), QRect(32, 56, 24, 14), arial(11));
    LName = label(page, "LName", QStringLiteral("TRIANGLE"), QRect(240, 96, 83, 20),
                  makeFont("Times New Roman", 17, Style::BoldItalic));
    setColours(LName, Qt::black, page->palette().color(QPalette::Light));
    LPolygon = label(page, "LPolygon", QStringLiteral("Polygon"), QRect(16, 8, 52, 16),
                     arial(13, Style::Bold));
    LOuterA =
            label(page, "LOuterA", QStringLiteral("Outer Area"), QRect(32, 184, 54, 14), arial(11));
    LCircles = label(page, "LCircles", QStringLiteral("The Circles"), QRect(16, 88, 89, 17),
                     arial(13, Style::Bold), Label::WordWrap);
    LPlyDirections = label(page, "LPlyDirections",
                           QStringLiteral("Spin the number of sides and enter the length of each "
                                          "side"),
                           QRect(376, 16, 190, 32), arial(13, Style::Bold),
                           Label::Centred | Label::WordWrap);
    LIntAng = label(page, "LIntAng", QStringLiteral("Interior angle"), QRect(32, 40, 62, 14),
                    arial(11));
    LInnerR = label(page, "LInnerR", QStringLiteral("Inner Radius"), QRect(32, 136, 60, 14),
                    arial(11));
    LOuterR = label(page, "LOuterR", QStringLiteral("Outer Radius"), QRect(32, 168, 63, 14),
                    arial(11));
    LPiDer = label(page, "LPiDer", QStringLiteral("Approximation of Pi"), QRect(16, 200, 145, 17),
                   arial(13, Style::Bold), Label::WordWrap);
    LBigPi =
            label(page, "LBigPi", QStringLiteral("Upper Bound"), QRect(32, 216, 63, 14), arial(11));
    LSmallPi = label(page, "LSmallPi", QStringLiteral("Lower Bound"), QRect(32, 232, 66, 14),
                     arial(11));
    LTotAng = label(page, "LTotAng", QStringLiteral("Sum of Interior Angles"),
                    QRect(32, 72, 107, 14), arial(11));
    LpolyWarn = label(page, "LpolyWarn", QStringLiteral(" If  N*L > 1600, length will reset to 1"),
                      QRect(360, 48, 223, 16), arial(13, Style::Bold));

    NumSide = spinEdit(page, "NumSide", 3, 999, QRect(240, 42, 49, 26), arial(13, Style::Bold));
    SideLength = edit(page, "SideLength", QStringLiteral("1"), QRect(316, 40, 33, 19), arial(11));
    SideLength->setMaxLength(5);
    FlagOut = checkBox(page, "FlagOut", QStringLiteral("Show Circumscribed circles"),
                       QRect(32, 120, 161, 17), arial(11), false);
    FlagIn = checkBox(page, "FlagIn", QStringLiteral("Show Inscribed circles"),
                      QRect(32, 104, 137, 17), arial(11), false);
    BPlyToMemo = button(page, "BPlyToMemo", kSendToLastPage, QRect(16, 256, 137, 41),
                        QStringLiteral("Sides, angles, and areas are added to the memo on the "
                                       "last page."));
    Button1 = button(page, "Button1", kSaveToBitmap, QRect(16, 304, 137, 41), kScreenShotHint);
}

void TTabBook::createPythTriplesPage(QWidget *page)
{
    BvPyth = bevel(page, "BvPyth", QRect(0, 0, 193, 355));
    PBTriple = paintBox(page, "PBTriple", QRect(222, 90, 300, 220), arial(13),
                        page->palette().color(QPalette::Button));
    LExp1 = label(page, "LExp1",
                  QStringLiteral("Change the generators to find your pythagorean triples."),
                  QRect(330, 48, 193, 33), arial(13, Style::Bold),
                  Label::Centred | Label::WordWrap);
    LExp2 = label(page, "LExp2", QStringLiteral("This drawing is in scale."),
                  QRect(298, 328, 153, 16), arial(13, Style::Bold), Label::Centred);
    LExp4 = label(page, "LExp4",
                  QStringLiteral("Note that matching generators will produce a triangle with "
                                 "zero height."),
                  QRect(8, 64, 169, 57), arial(13, Style::Bold), Label::Centred);
    LExp3 = label(page, "LExp3",
                  QStringLiteral("All integer pythagorean triples can be found using this "
                                 "method."),
                  QRect(8, 128, 177, 49), arial(13, Style::Bold), Label::Centred);
    SpinU = spinEdit(page, "SpinU", 1, 999, QRect(216, 53, 41, 23), arial(11));
    SpinV = spinEdit(page, "SpinV", 1, 999, QRect(272, 53, 41, 23), arial(11));
    BPythToMemo = button(page, "BPythToMemo", kSendToLastPage, QRect(32, 216, 129, 41),
                         QStringLiteral("Pythagorean triple and the generators are added to the "
                                        "memo on the last page."));
    Button2 = button(page, "Button2", kSaveToBitmap, QRect(32, 272, 129, 40), kScreenShotHint);
}

void TTabBook::createSaveTextPage(QWidget *page)
{
    BackgroundPanel = new ui::Panel(page);
    BackgroundPanel->setObjectName(QStringLiteral("BackgroundPanel"));
    BackgroundPanel->setGeometry(0, 0, 592, 355);
    setColours(BackgroundPanel, Qt::black, QColor(255, 255, 0));

    // Places inside the panel count from the inside of its single-line border.
    const auto inPanel = [](int left, int top, int width, int height) {
        return QRect(left + ui::Panel::kClientOffset, top + ui::Panel::kClientOffset, width,
                     height);
    };
    LPressToSave = label(BackgroundPanel, "LPressToSave",
                         QStringLiteral("Press the SAVE button to save this file to disk."),
                         inPanel(3, 27, 584, 23), arial(20),
                         Label::FixedSize | Label::Centred | Label::WordWrap);
    setColours(LPressToSave, Qt::white, Qt::black);
    Memo1 = place(new ui::Memo(BackgroundPanel), "Memo1", inPanel(59, 56, 473, 233),
                  makeFont("Courier New", 11));
    Memo1->setFocusPolicy(Qt::ClickFocus);
    BSaveAll = place(
            new QPushButton(QStringLiteral("Save information to FIGURAMA.TXT"), BackgroundPanel),
            "BSaveAll", inPanel(179, 296, 209, 33), arial(11, Style::Bold));
    BSaveAll->setToolTip(
            QStringLiteral("In the current directory, the above text is saved as FIGURAMA.TXT"));
    BSaveAll->setAutoDefault(false);
}

void TTabBook::setTabOrders()
{
    // One chain through the whole window, the notebook first; the controls of hidden pages
    // and the controls that only take the focus from the mouse are passed by.
    const QList<QWidget *> order {
            Figurama->tabRow(),
            ESidea,
            ESideb,
            ESidec,
            EAngleA,
            EAngleB,
            EAngleC,
            CSoln2,
            DegRad,
            BCalculate,
            BReset,
            BTriToMemo,
            BPrint,
            FlagOut,
            FlagIn,
            NumSide,
            SideLength,
            BPlyToMemo,
            Button1,
            SpinU,
            SpinV,
            BPythToMemo,
            Button2,
            Memo1,
            BSaveAll,
    };
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TTabBook::nameControls()
{
    // The names that screen readers and other assistive tools give the controls: what each
    // one holds, where its caption alone does not say it or says it only beside it on the page.
    const std::pair<QWidget *, const char *> names[] {
            {Figurama->tabRow(), "Pages"},
            {Image1, "Welcome picture"},
            // Triangles.
            {ESidea, "Side a"},
            {ESideb, "Side b"},
            {ESidec, "Side c"},
            {EAngleA, "Angle A"},
            {EAngleB, "Angle B"},
            {EAngleC, "Angle C"},
            {CSoln2, "Second solution"},
            {DegRad, "Angles in degrees"},
            {PBTriangle, "Triangle drawing"},
            // Polygons.
            {NumSide, "Number of sides"},
            {SideLength, "Length of side"},
            {FlagIn, "Show inscribed circle"},
            {FlagOut, "Show circumscribed circle"},
            {PBPoly, "Polygon drawing"},
            // Pyth. Triples.
            {SpinU, "Generator u"},
            {SpinV, "Generator v"},
            {PBTriple, "Right triangle drawing"},
            // Save Text.
            {Memo1, "Results to save"},
    };
    for (const auto &[control, name] : names)
        control->setAccessibleName(QString::fromLatin1(name));

    Image1->setAccessibleDescription(
            QStringLiteral("The name Figurama over a triangle, a hexagon between its two "
                           "circles and a right triangle with sides 3, 4 and 5"));
    // The box's caption names the unit in use, while ticked means degrees.
    DegRad->setAccessibleDescription(QStringLiteral("Ticked: angles are typed and shown in "
                                                    "degrees. Not ticked: in radians."));
    CSoln2->setAccessibleDescription(
            QStringLiteral("Two triangles fit the values: ticked, the one with the obtuse angle"));
    Memo1->setAccessibleDescription(QStringLiteral(
            "The text the Send to Last Page buttons add, saved by the button below it"));
}

void TTabBook::connectEvents()
{
    // Window.
    // FormActivate runs from changeEvent, the first time the window becomes active.

    // Page "Triangles".
    connect(BCalculate, &QPushButton::clicked, this,
            guarded(&TTabBook::BCalculateClick, BCalculate));
    for (ui::Edit *edit : {EAngleA, EAngleB, EAngleC, ESidea, ESideb, ESidec})
        connect(edit, &ui::Edit::exited, this, guarded(&TTabBook::BCalculateClick, edit));
    connect(CSoln2, &QCheckBox::toggled, this, guarded(&TTabBook::BCalculateClick, CSoln2));
    connect(DegRad, &QCheckBox::toggled, this, guarded(&TTabBook::BCalculateClick, DegRad));
    connect(BReset, &QPushButton::clicked, this, guarded(&TTabBook::BResetClick, BReset));
    connect(EAngleA, &ui::Edit::clicked, this, guarded(&TTabBook::EAngleAEnter, EAngleA));
    connect(EAngleB, &ui::Edit::clicked, this, guarded(&TTabBook::EAngleBEnter, EAngleB));
    connect(EAngleC, &ui::Edit::clicked, this, guarded(&TTabBook::EAngleCEnter, EAngleC));
    connect(ESidea, &ui::Edit::clicked, this, guarded(&TTabBook::ESideaEnter, ESidea));
    connect(ESideb, &ui::Edit::clicked, this, guarded(&TTabBook::ESidebEnter, ESideb));
    connect(ESidec, &ui::Edit::clicked, this, guarded(&TTabBook::ESidecEnter, ESidec));
    connect(PBTriangle, &ui::TPaintBox::paint, this,
            guarded(&TTabBook::PBTrianglePaint, PBTriangle));

    // Page "Polygons".
    connect(NumSide, &ui::SpinEdit::changed, this, guarded(&TTabBook::PolyUpdate, NumSide));
    connect(SideLength, &QLineEdit::textChanged, this, guarded(&TTabBook::PolyUpdate, SideLength));
    connect(FlagIn, &QCheckBox::toggled, this, guarded(&TTabBook::PolyUpdate, FlagIn));
    connect(FlagOut, &QCheckBox::toggled, this, guarded(&TTabBook::PolyUpdate, FlagOut));
    connect(PBPoly, &ui::TPaintBox::paint, this, guarded(&TTabBook::PBPolyPaint, PBPoly));

    // Page "Pyth. Triples".
    connect(SpinU, &ui::SpinEdit::changed, this, guarded(&TTabBook::PythUpdate, SpinU));
    connect(SpinV, &ui::SpinEdit::changed, this, guarded(&TTabBook::PythUpdate, SpinV));
    connect(PBTriple, &ui::TPaintBox::paint, this, guarded(&TTabBook::PBTriplePaint, PBTriple));

    // Page "Save Text": the three working pages' sends, and their bitmap buttons.
    connect(BTriToMemo, &QPushButton::clicked, this,
            guarded(&TTabBook::BTriToMemoClick, BTriToMemo));
    connect(BPythToMemo, &QPushButton::clicked, this,
            guarded(&TTabBook::BPythToMemoClick, BPythToMemo));
    connect(BPlyToMemo, &QPushButton::clicked, this,
            guarded(&TTabBook::BPlyToMemoClick, BPlyToMemo));
    connect(BSaveAll, &QPushButton::clicked, this, guarded(&TTabBook::BSaveAllClick, BSaveAll));
    for (QPushButton *saveBitmap : {BPrint, Button1, Button2})
        connect(saveBitmap, &QPushButton::clicked, this,
                guarded(&TTabBook::BPrintClick, saveBitmap));
}

void TTabBook::FormActivate(QObject *)
{
    Figurama->setCurrentIndex(0);
}

void TTabBook::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_activated) {
        m_activated = true;
        m_guard.run([this] { FormActivate(this); });
    } else if (event->type() == QEvent::WindowStateChange) {
        // A maximised window fills the screen and the notebook follows; restored, it has its
        // layout's size again, as the window manager brings it back or else a moment later.
        checkSizeSoon();
    }
}

void TTabBook::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Figurama->setGeometry(rect());
    // The border cannot be dragged: the size a drag leaves springs back.
    if (size() != kClientSize)
        checkSizeSoon();
}

void TTabBook::checkSizeSoon()
{
    // Looked at a moment later: a window manager that maximises the window may resize it before
    // it says so, and one that restores it sets its place and size itself.
    if (std::exchange(m_sizeCheckPending, true))
        return;
    QTimer::singleShot(kSizeCheckDelay, this, [this] {
        m_sizeCheckPending = false;
        keepLayoutSize();
    });
}

void TTabBook::keepLayoutSize()
{
    const bool normal =
            !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
    if (normal && size() != kClientSize)
        resize(kClientSize);
}
