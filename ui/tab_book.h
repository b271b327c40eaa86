#pragma once

#include "core/figure.h"
#include "polygon/polygon_working.h"
#include "pythagoras/triple.h"
#include "pythagoras/triple_working.h"
#include "triangle/figure.h"
#include "triangle/values.h"
#include "triangle/working.h"
#include "ui/accessibility.h"
#include "ui/action_guard.h"
#include "ui/bevel.h"
#include "ui/control_table.h"
#include "ui/edit.h"
#include "ui/label.h"
#include "ui/memo.h"
#include "ui/message_service.h"
#include "ui/notebook.h"
#include "ui/paint_box.h"
#include "ui/panel.h"
#include "ui/spin_edit.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QPushButton;

namespace triangle {
struct Reading;
}

namespace ui {
class DeferredSetUp;
class DialogService;
class PagedBuild;
class WelcomePicture;
class WorkingWindow;
} // namespace ui

// The program's one window: the notebook "Figurama" with its five pages, every control of
// every page as a member under its own name, the page state, and the handlers. Each handler
// takes the control that raised the event; only the paint handlers use it.
//
// The handlers of each page live with that page's plain code: triangle/triangle_page.cpp,
// polygon/polygon_page.cpp, pythagoras/pythagoras_page.cpp and ui/results_page.cpp.
class TTabBook : public QWidget
{
    Q_OBJECT

public:
    // A window is built whole at once, or with its Welcome page first: then the other pages get
    // their controls, drawings, menus, keys and connections in the idle time after the first
    // frame, and in any case before any input or page change could reach them, or an assistive
    // tool read them (ui::DeferredSetUp); until then their members are null. Either way the
    // window ends the same.
    enum class Build { Whole, WelcomeFirst };

    explicit TTabBook(QWidget *parent = nullptr, Build build = Build::Whole);
    ~TTabBook() override;

    bool isComplete() const { return !m_build; }

    static constexpr QSize kClientSize{ ui::kWindowSpec.width, ui::kWindowSpec.height };

    // Boxes go through this service; a test installs its own. The window does not own it.
    void setMessageService(ui::MessageService *service) { m_guard.setMessageService(service); }
    ui::MessageService &messages() const { return m_guard.messages(); }

    // Runs every handler, and every write of a wired control's text.
    ui::ActionGuard &guard() { return m_guard; }

    // Speaks each page's results to screen readers.
    ui::Announcer &announcer() const { return *m_announcer; }

    // The file and print dialogs go through this service; a test installs its own. The window
    // does not own it.
    void setDialogService(ui::DialogService *service) { m_dialogs = service; }

    // The notebook and its pages.
    ui::Notebook *Figurama = nullptr;

    // Page "Welcome".
    ui::WelcomePicture *Image1 = nullptr;

    // Page "Triangles".
    ui::Bevel *BvTriangles = nullptr;
    ui::TPaintBox *PBTriangle = nullptr;
    ui::Label *LValues = nullptr;
    ui::Label *LHeader1 = nullptr;
    ui::Label *LHeader2 = nullptr;
    ui::Label *LHeader3 = nullptr;
    ui::Label *LAngWarn = nullptr;
    ui::Label *LaA = nullptr;
    ui::Label *LaB = nullptr;
    ui::Label *LaC = nullptr;
    ui::Label *LsA = nullptr;
    ui::Label *LsB = nullptr;
    ui::Label *LsC = nullptr;
    ui::Label *Lwarning = nullptr;
    ui::Edit *EAngleA = nullptr;
    ui::Edit *EAngleB = nullptr;
    ui::Edit *EAngleC = nullptr;
    ui::Edit *ESidea = nullptr;
    ui::Edit *ESideb = nullptr;
    ui::Edit *ESidec = nullptr;
    QPushButton *BCalculate = nullptr;
    QPushButton *BReset = nullptr;
    QCheckBox *CSoln2 = nullptr;
    QCheckBox *DegRad = nullptr;
    QPushButton *BTriToMemo = nullptr;
    QPushButton *BPrint = nullptr;

    // Triangles page: state and handlers (triangle/triangle_page.cpp).
    // 1 side a, 2 angle C, 3 side b, 4 angle A, 5 side c, 6 angle B; angles in radians.
    triangle::Values TriangleValues;
    bool TriangleSolved = false;
    double AngleFactor = 0; // typed angle to radians
    double AngleDisplayFactor = 0; // radians to the unit shown
    void BCalculateClick(QObject *Sender);
    void BResetClick(QObject *Sender);
    void EAngleAEnter(QObject *Sender);
    void EAngleBEnter(QObject *Sender);
    void EAngleCEnter(QObject *Sender);
    void ESideaEnter(QObject *Sender);
    void ESidebEnter(QObject *Sender);
    void ESidecEnter(QObject *Sender);
    void PBTrianglePaint(ui::TPaintBox *Sender);
    // Gives an edit what reading it did: "0" for a blank text, the colour of an angle.
    void ReadTriangleInput(ui::Edit *edit, const triangle::Reading &reading, int index);
    // The drawing of the state above and the places it gives the edits and letters, made anew
    // by every handler that changes that state; the paint, the exports and the description
    // for assistive tools all read it.
    triangle::Drawing triangleDrawing;
    void updateTriangleDrawing();
    // The angle edits' names say the unit their texts are read in.
    void nameAngleEdits();
    // What the page shows after a calculation, as a screen reader says it.
    QString triangleAnnouncement() const;

    // Page "Polygons".
    ui::TPaintBox *PBPoly = nullptr;
    ui::Bevel *Header = nullptr;
    ui::Label *LInnerA = nullptr;
    ui::Label *LNumber = nullptr;
    ui::Label *LLength = nullptr;
    ui::Label *LExtAng = nullptr;
    ui::Label *LArea = nullptr;
    ui::Label *LName = nullptr;
    ui::Label *LPolygon = nullptr;
    ui::Label *LOuterA = nullptr;
    ui::Label *LCircles = nullptr;
    ui::Label *LPlyDirections = nullptr;
    ui::Label *LIntAng = nullptr;
    ui::Label *LInnerR = nullptr;
    ui::Label *LOuterR = nullptr;
    ui::Label *LPiDer = nullptr;
    ui::Label *LBigPi = nullptr;
    ui::Label *LSmallPi = nullptr;
    ui::Label *LTotAng = nullptr;
    ui::Label *LpolyWarn = nullptr;
    ui::SpinEdit *NumSide = nullptr;
    ui::Edit *SideLength = nullptr;
    QCheckBox *FlagOut = nullptr;
    QCheckBox *FlagIn = nullptr;
    QPushButton *BPlyToMemo = nullptr;
    QPushButton *Button1 = nullptr;

    // Polygons page: state and handlers (polygon/polygon_page.cpp).
    // The circles the drawing shows, as the last update found the two check boxes.
    bool ShowInscribed = false;
    bool ShowCircumscribed = false;
    void PolyUpdate(QObject *Sender);
    void PBPolyPaint(ui::TPaintBox *Sender);
    // The drawing of the count's text and the circles above, made anew by each update.
    core::Figure polyFigure;
    void updatePolygonDrawing();
    QString polygonAnnouncement() const;

    // Page "Pyth. Triples".
    ui::Bevel *BvPyth = nullptr;
    ui::TPaintBox *PBTriple = nullptr;
    ui::Label *LExp1 = nullptr;
    ui::Label *LExp2 = nullptr;
    ui::Label *LExp4 = nullptr;
    ui::Label *LExp3 = nullptr;
    ui::SpinEdit *SpinU = nullptr;
    ui::SpinEdit *SpinV = nullptr;
    QPushButton *BPythToMemo = nullptr;
    QPushButton *Button2 = nullptr;

    // Pyth. Triples page: state and handlers (pythagoras/pythagoras_page.cpp).
    pythagoras::Triple PythTriple;
    void PythUpdate(QObject *Sender);
    void PBTriplePaint(ui::TPaintBox *Sender);
    // The drawing of the triple, made anew by each update.
    core::Figure pythFigure;
    void updateTripleDrawing();
    QString tripleAnnouncement() const;

    // Page "Save Text".
    ui::Panel *BackgroundPanel = nullptr;
    ui::Label *LPressToSave = nullptr;
    ui::Memo *Memo1 = nullptr;
    QPushButton *BSaveAll = nullptr;

    // Save Text page: handlers (ui/results_page.cpp).
    void BTriToMemoClick(QObject *Sender);
    void BPythToMemoClick(QObject *Sender);
    void BPlyToMemoClick(QObject *Sender);
    void BSaveAllClick(QObject *Sender);
    void BPrintClick(QObject *Sender);

    // The drawings' context menus, "Copy Figure", "Export Figure..." and "Print Figure...", and
    // the memo's "Print..." (ui/figure_menu.cpp). Each works on the figure its paint box shows.
    const core::Figure &figureOf(const ui::TPaintBox *box) const;
    void copyFigureClick(ui::TPaintBox *Sender);
    void exportFigureClick(ui::TPaintBox *Sender);
    void printFigureClick(ui::TPaintBox *Sender);
    void printMemoClick(QObject *Sender);

    // Window events.
    void FormActivate(QObject *Sender);

    // The working of the three computing pages (ui/show_working.cpp): one window per page,
    // opened from its drawing's context menu "Show Working" or with F9 on the page, and
    // rewritten after every action that changes what the page computed.
    enum class WorkingPage { Triangles, Polygons, Triples };
    void showWorking(WorkingPage page);
    // The page's working window, or null when it has not been opened.
    ui::WorkingWindow *workingWindow(WorkingPage page) const;
    core::Working working(WorkingPage page) const;

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // What the Welcome page's first frame does not show: the other pages' controls and all that
    // hangs on them.
    void buildRest();
    // Builds now what a window made WelcomeFirst still lacks; nothing once it is whole, or when
    // called from within that build.
    void completeBuild();
    // Binds each control member of the pages after the first to the control of its name.
    void takeControls(const QHash<QString, QWidget *> &controls);
    void connectEvents();
    void connectKeys();
    // Tells assistive tools each button's and check box's key, and the notebook's and memo's.
    void describeKeys();
    // Before a button's or check box's key acts: leaves the edit or spin edit that has the
    // focus as a click elsewhere would, keeping the focus. False when that ended in an error.
    bool leaveFocusForKey();
    // Shows the page delta tabs on, round the row, as a click on its tab would.
    void stepPage(int delta);
    // Brings a window in the normal state back to its layout's size, now or a moment later.
    void keepLayoutSize();
    void checkSizeSoon();
    void createFigureMenus();
    void showMemoMenu(const QPoint &position);

    template<typename SenderType, typename Control>
    std::function<void()> guarded(void (TTabBook::*handler)(SenderType *), Control *sender)
    {
        return [this, handler, sender] { m_guard.run([&] { (this->*handler)(sender); }); };
    }

    void createWorkingActions();
    // Marks a page's working as changed; the windows follow once the action has ended.
    void workingChanged(WorkingPage page);
    // After each action: an error that ended it belongs to the page it changed.
    void refreshWorking(const QString &errorMessage);

    // Appends a block to the memo with the acknowledgements of a send, then confirms it.
    void sendToMemo(const std::vector<std::string> &block, QPushButton *sendButton,
                    const QString &sent);

    ui::ActionGuard m_guard{ this };
    ui::Announcer *m_announcer = nullptr;
    ui::DialogService *m_dialogs = nullptr;
    // The pages still to build, until the window is whole.
    std::unique_ptr<ui::PagedBuild> m_build;
    std::unique_ptr<ui::DeferredSetUp> m_deferred;
    QAction *m_printMemo = nullptr;
    // The format last chosen for an export, offered first the next time.
    QString m_exportFilter;
    bool m_activated = false;
    static constexpr int kSizeCheckDelay = 100; // milliseconds
    bool m_sizeCheckPending = false;
    // What each page's last action did, as its working is written from.
    triangle::CalculationRecord m_triangleRecord;
    polygon::UpdateRecord m_polygonRecord;
    // Every pixel any polygon drawing has set lies in here: an update repaints this much of
    // the drawing's box, much less than all of it.
    QRect m_polygonDrawn;
    pythagoras::UpdateRecord m_tripleRecord;
    std::array<QPointer<ui::WorkingWindow>, 3> m_workingWindows;
    std::array<bool, 3> m_workingChanged{};
};
