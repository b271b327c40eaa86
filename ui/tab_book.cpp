#include "tab_book.h"

#include "core/errors.h"
#include "ui/button_keys.h"
#include "ui/control_builder.h"
#include "ui/deferred_set_up.h"
#include "ui/welcome_picture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <utility>

namespace {

// The widget of a control's kind, with what only that kind takes; the control table's builder
// gives it the rest.
QWidget *makeControl(const ui::ControlSpec &row, QWidget *container)
{
    const QString caption = QString::fromUtf8(row.caption);
    switch (row.kind) {
    case ui::ControlKind::Picture:
        return new ui::WelcomePicture(container);
    case ui::ControlKind::Bevel:
        return new ui::Bevel(container);
    case ui::ControlKind::Panel:
        return new ui::Panel(container);
    case ui::ControlKind::PaintBox: {
        auto *box = new ui::TPaintBox(container);
        box->setColor(ui::makeColour(row.background, container->palette()));
        return box;
    }
    case ui::ControlKind::Label: {
        ui::Label::Options options = ui::Label::AutoSize;
        if (row.fixedSize)
            options |= ui::Label::FixedSize;
        if (row.wordWrap)
            options |= ui::Label::WordWrap;
        if (row.centred)
            options |= ui::Label::Centred;
        return new ui::Label(caption, options, container);
    }
    case ui::ControlKind::Edit: {
        auto *edit = new ui::Edit(caption, container);
        if (row.maxLength > 0)
            edit->setMaxLength(row.maxLength);
        edit->setCursorPosition(0);
        return edit;
    }
    case ui::ControlKind::SpinEdit:
        return new ui::SpinEdit(row.minimum, row.maximum, container);
    case ui::ControlKind::CheckBox: {
        auto *box = new QCheckBox(caption, container);
        box->setAutoFillBackground(true);
        return box;
    }
    case ui::ControlKind::Button: {
        auto *button = new QPushButton(caption, container);
        button->setAutoDefault(false);
        return button;
    }
    case ui::ControlKind::Memo:
        return new ui::Memo(container);
    }
    return nullptr;
}

// The control of that name, of the member's type. A table row of another kind than its member
// stops the program at its start, so that no test can pass with it.
template<typename Control>
void take(Control *&member, const QHash<QString, QWidget *> &controls, const char *name)
{
    member = qobject_cast<Control *>(controls.value(QString::fromLatin1(name)));
    if (!member)
        qFatal("The control table has no %s of the kind its member holds", name);
}

} // namespace

TTabBook::TTabBook(QWidget *parent, Build build) : QWidget(parent, ui::windowFlags())
{
    ui::applyWindowLook(*this);
    // The window's size is its layout's. It is not fixed in the window manager's eyes, which
    // would then offer no maximise button; a resize in the normal state springs back instead.
    setMinimumSize(kClientSize);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    Figurama = new ui::Notebook(this);
    Figurama->setObjectName(QString::fromUtf8(ui::kWindowSpec.notebookName));
    Figurama->setGeometry(rect());
    const auto addPage = [this](const ui::PageSpec &page) {
        return Figurama->addPage(QString::fromUtf8(page.title), QString::fromUtf8(page.name));
    };
    // Every page's tab is in the first frame; of the pages, only the Welcome page's controls.
    m_build = std::make_unique<ui::PagedBuild>(Figurama->tabRow(), addPage);
    m_build->buildPage(0, makeControl);
    take(Image1, m_build->controls(), "Image1");
    Figurama->setCurrentIndex(0);
    // A screen reader that is already listening reads the whole window at once.
    if (build == Build::Whole || QAccessible::isActive()) {
        buildRest();
        return;
    }
    m_deferred = std::make_unique<ui::DeferredSetUp>(this, [this] { buildRest(); });
    // Any other page shown before then is built before it shows.
    connect(Figurama, &ui::Notebook::pageAboutToShow, this, [this](int index) {
        if (index != 0)
            completeBuild();
    });
}

void TTabBook::completeBuild()
{
    if (m_deferred)
        m_deferred->run();
}

void TTabBook::buildRest()
{
    for (int page = 1; page < m_build->pageCount(); ++page)
        m_build->buildPage(page, makeControl);
    m_build->chainTabs();
    takeControls(m_build->controls());
    m_announcer = new ui::Announcer(this);
    nameAngleEdits();
    // Each drawing as it starts; from then on the handlers that change what a drawing is drawn
    // from make it anew.
    updateTriangleDrawing();
    updatePolygonDrawing();
    updateTripleDrawing();
    // Nor is what the pages show at the start news to be spoken.
    m_announcer->setBaseline(ui::Announcer::Topic::Triangle, triangleAnnouncement());
    m_announcer->setBaseline(ui::Announcer::Topic::Polygon, polygonAnnouncement());
    m_announcer->setBaseline(ui::Announcer::Topic::Triple, tripleAnnouncement());
    createFigureMenus();
    connectEvents();
    connectKeys();
    describeKeys();
    createWorkingActions();
    m_build.reset();
}

TTabBook::~TTabBook()
{
    // A window taken apart is not built any further.
    m_deferred.reset();
    // Hidden first, so that no control reports a change while the window is taken apart.
    hide();
}

void TTabBook::takeControls(const QHash<QString, QWidget *> &controls)
{
    take(BvTriangles, controls, "BvTriangles");
    take(PBTriangle, controls, "PBTriangle");
    take(LValues, controls, "LValues");
    take(LHeader1, controls, "LHeader1");
    take(LHeader2, controls, "LHeader2");
    take(LHeader3, controls, "LHeader3");
    take(LAngWarn, controls, "LAngWarn");
    take(LaA, controls, "LaA");
    take(LaB, controls, "LaB");
    take(LaC, controls, "LaC");
    take(LsA, controls, "LsA");
    take(LsB, controls, "LsB");
    take(LsC, controls, "LsC");
    take(Lwarning, controls, "Lwarning");
    take(EAngleA, controls, "EAngleA");
    take(EAngleB, controls, "EAngleB");
    take(EAngleC, controls, "EAngleC");
    take(ESidea, controls, "ESidea");
    take(ESideb, controls, "ESideb");
    take(ESidec, controls, "ESidec");
    take(BCalculate, controls, "BCalculate");
    take(BReset, controls, "BReset");
    take(CSoln2, controls, "CSoln2");
    take(DegRad, controls, "DegRad");
    take(BTriToMemo, controls, "BTriToMemo");
    take(BPrint, controls, "BPrint");
    take(PBPoly, controls, "PBPoly");
    take(Header, controls, "Header");
    take(LInnerA, controls, "LInnerA");
    take(LNumber, controls, "LNumber");
    take(LLength, controls, "LLength");
    take(LExtAng, controls, "LExtAng");
    take(LArea, controls, "LArea");
    take(LName, controls, "LName");
    take(LPolygon, controls, "LPolygon");
    take(LOuterA, controls, "LOuterA");
    take(LCircles, controls, "LCircles");
    take(LPlyDirections, controls, "LPlyDirections");
    take(LIntAng, controls, "LIntAng");
    take(LInnerR, controls, "LInnerR");
    take(LOuterR, controls, "LOuterR");
    take(LPiDer, controls, "LPiDer");
    take(LBigPi, controls, "LBigPi");
    take(LSmallPi, controls, "LSmallPi");
    take(LTotAng, controls, "LTotAng");
    take(LpolyWarn, controls, "LpolyWarn");
    take(NumSide, controls, "NumSide");
    take(SideLength, controls, "SideLength");
    take(FlagOut, controls, "FlagOut");
    take(FlagIn, controls, "FlagIn");
    take(BPlyToMemo, controls, "BPlyToMemo");
    take(Button1, controls, "Button1");
    take(BvPyth, controls, "BvPyth");
    take(PBTriple, controls, "PBTriple");
    take(LExp1, controls, "LExp1");
    take(LExp2, controls, "LExp2");
    take(LExp4, controls, "LExp4");
    take(LExp3, controls, "LExp3");
    take(SpinU, controls, "SpinU");
    take(SpinV, controls, "SpinV");
    take(BPythToMemo, controls, "BPythToMemo");
    take(Button2, controls, "Button2");
    take(BackgroundPanel, controls, "BackgroundPanel");
    take(LPressToSave, controls, "LPressToSave");
    take(Memo1, controls, "Memo1");
    take(BSaveAll, controls, "BSaveAll");
}

void TTabBook::connectEvents()
{
    // Window.
    // FormActivate runs from changeEvent, the first time the window becomes active.

    // Page "Triangles".
    connect(BCalculate, &QPushButton::clicked, this,
            guarded(&TTabBook::BCalculateClick, BCalculate));
    for (ui::Edit *edit : { EAngleA, EAngleB, EAngleC, ESidea, ESideb, ESidec })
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
    for (QPushButton *saveBitmap : { BPrint, Button1, Button2 })
        connect(saveBitmap, &QPushButton::clicked, this,
                guarded(&TTabBook::BPrintClick, saveBitmap));
    // A paste the memo refuses ends in the standard error box, as any failed action does.
    connect(Memo1, &ui::Memo::refused, this, [this](const QString &reason) {
        m_guard.run([&reason] { throw core::OutputError(reason.toStdString()); });
    });

    // Every button: Enter and Return press it as Space does.
    for (QPushButton *button : findChildren<QPushButton *>())
        ui::pressOnEnter(button);

    // The drawings' context menus, and the memo's Print in its own.
    for (ui::TPaintBox *box : { PBTriangle, PBPoly, PBTriple }) {
        const auto action = [box](const char *name) {
            return box->findChild<QAction *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        };
        connect(action("CopyFigure"), &QAction::triggered, this,
                guarded(&TTabBook::copyFigureClick, box));
        connect(action("ExportFigure"), &QAction::triggered, this,
                guarded(&TTabBook::exportFigureClick, box));
        connect(action("PrintFigure"), &QAction::triggered, this,
                guarded(&TTabBook::printFigureClick, box));
    }
    connect(m_printMemo, &QAction::triggered, this, guarded(&TTabBook::printMemoClick, Memo1));
    // Only opens the menu; what is chosen in it runs guarded.
    connect(Memo1, &QWidget::customContextMenuRequested, this, &TTabBook::showMemoMenu);
}

void TTabBook::connectKeys()
{
    // The pages change from anywhere in the window, as in any tabbed window of the desktop.
    const std::pair<QKeySequence, int> pageKeys[]{
        { QKeySequence(Qt::CTRL | Qt::Key_Tab), 1 },
        { QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1 },
        // Under X the key comes as Backtab, and the shortcut map looks for Ctrl+Shift+Tab or
        // Ctrl+Backtab, but without X's key map as Ctrl+Shift+Backtab. One shortcut for each
        // form: two that answer the same key would each be left out as ambiguous.
        { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1 },
        { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1 },
        { QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1 },
    };
    for (const auto &[key, delta] : pageKeys) {
        auto *shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, [this, delta = delta] { stepPage(delta); });
    }
    // The tab row is named after the page it shows; tools that keep names hear of the change.
    connect(Figurama->tabRow(), &QTabBar::currentChanged, this, [this] {
        if (!QAccessible::isActive())
            return;
        QAccessibleEvent renamed(Figurama->tabRow(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    });

    // Buttons and check boxes outside the Tab order have a key of their own, and so have the
    // others; a key works only while its page shows (a hidden widget's shortcut does not fire)
    // and leaves the focus where it is.
    const std::pair<QAbstractButton *, QKeySequence> buttonKeys[]{
        // Triangles.
        { BCalculate, QKeySequence(Qt::ALT | Qt::Key_C) },
        { BReset, QKeySequence(Qt::ALT | Qt::Key_R) },
        { DegRad, QKeySequence(Qt::ALT | Qt::Key_D) },
        { CSoln2, QKeySequence(Qt::ALT | Qt::Key_2) },
        { BTriToMemo, QKeySequence(Qt::ALT | Qt::Key_S) },
        { BPrint, QKeySequence(Qt::ALT | Qt::Key_B) },
        // Polygons.
        { FlagIn, QKeySequence(Qt::ALT | Qt::Key_I) },
        { FlagOut, QKeySequence(Qt::ALT | Qt::Key_O) },
        { BPlyToMemo, QKeySequence(Qt::ALT | Qt::Key_S) },
        { Button1, QKeySequence(Qt::ALT | Qt::Key_B) },
        // Pyth. Triples.
        { BPythToMemo, QKeySequence(Qt::ALT | Qt::Key_S) },
        { Button2, QKeySequence(Qt::ALT | Qt::Key_B) },
        // Save Text.
        { BSaveAll, QKeySequence(Qt::ALT | Qt::Key_S) },
    };
    for (const auto &[control, key] : buttonKeys) {
        auto *shortcut = new QShortcut(key, control);
        connect(shortcut, &QShortcut::activated, control, [this, control = control] {
            // Leaving the edit may hide the control (the second-solution box), as it would
            // before a click could reach it.
            if (control->isEnabled() && leaveFocusForKey() && control->isVisible()
                && control->isEnabled())
                control->click();
        });
    }

    // The memo types a tab character on the Tab key, so it has a key in and a key out.
    auto *intoMemo = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_M), Memo1);
    connect(intoMemo, &QShortcut::activated, Memo1,
            [this] { Memo1->setFocus(Qt::ShortcutFocusReason); });
    auto *outOfMemo = new QShortcut(QKeySequence(Qt::Key_Escape), Memo1, nullptr, nullptr,
                                    Qt::WidgetShortcut);
    connect(outOfMemo, &QShortcut::activated, BSaveAll,
            [this] { BSaveAll->setFocus(Qt::TabFocusReason); });
}

bool TTabBook::leaveFocusForKey()
{
    // A key acts on what has been typed, as a click on its control does, which leaves the edit
    // typed in first: that edit is left the same way here (its exit runs), though the focus
    // stays in it. An error box on leaving ends the key there, as it drops the click.
    const int boxes = m_guard.errorBoxes();
    QWidget *focus = QApplication::focusWidget();
    if (auto *edit = qobject_cast<ui::Edit *>(focus); edit && edit->window() == this)
        emit edit->exited();
    else if (auto *spin = qobject_cast<ui::SpinEdit *>(focus); spin && spin->window() == this)
        spin->leave();
    return m_guard.errorBoxes() == boxes;
}

void TTabBook::describeKeys()
{
    // The captions stay as they are, so each key is named in its control's description: after
    // the hint, unless the control table's description names it already.
    for (QAbstractButton *control : findChildren<QAbstractButton *>()) {
        const QString shortcut = ui::shortcutText(control);
        const QString named = QStringLiteral("Shortcut: ") + shortcut + u'.';
        if (shortcut.isEmpty() || control->accessibleDescription().contains(named))
            continue;
        QString description = control->accessibleDescription();
        if (description.isEmpty())
            description = control->toolTip();
        if (!description.isEmpty())
            description += description.endsWith(u'.') ? QStringLiteral(" ") : QStringLiteral(". ");
        control->setAccessibleDescription(description + named);
    }
    Figurama->tabRow()->setAccessibleDescription(
            QStringLiteral("Ctrl+Tab or Ctrl+Page Down: next page. Ctrl+Shift+Tab or Ctrl+Page "
                           "Up: previous page."));
}

void TTabBook::stepPage(int delta)
{
    const int count = Figurama->count();
    const int next = (Figurama->currentIndex() + delta % count + count) % count;
    // As with a click on a tab, the tab row takes the focus first, which runs the exit of the
    // control left; when that ends in an error box, the page stays.
    const int boxes = m_guard.errorBoxes();
    Figurama->tabRow()->setFocus(Qt::ShortcutFocusReason);
    if (boxes == m_guard.errorBoxes())
        Figurama->setCurrentIndex(next);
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
