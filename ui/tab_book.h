#pragma once

#include "pythagoras/triple.h"
#include "triangle/values.h"
#include "ui/accessibility.h"
#include "ui/message_service.h"
#include "ui/widgets.h"

#include <QPointer>
#include <QWidget>

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QPushButton;

namespace ui {
class WelcomePicture;
}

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
    explicit TTabBook(QWidget *parent = nullptr);
    ~TTabBook() override;

    static constexpr QSize kClientSize {602, 388};

    // Boxes go through this service; a test installs its own. The window does not own it.
    void setMessageService(ui::MessageService *service);
    ui::MessageService &messages() const { return *m_messages; }

    // Speaks each page's results to screen readers.
    ui::Announcer &announcer() const { return *m_announcer; }

    // The notebook and its pages.
    ui::Notebook *Figurama;

    // Page "Welcome".
    ui::WelcomePicture *Image1;

    // Page "Triangles".
    ui::Bevel *BvTriangles;
    ui::TPaintBox *PBTriangle;
    ui::Label *LValues;
    ui::Label *LHeader1;
    ui::Label *LHeader2;
    ui::Label *LHeader3;
    ui::Label *LAngWarn;
    ui::Label *LaA;
    ui::Label *LaB;
    ui::Label *LaC;
    ui::Label *LsA;
    ui::Label *LsB;
    ui::Label *LsC;
    ui::Label *Lwarning;
    ui::Edit *EAngleA;
    ui::Edit *EAngleB;
    ui::Edit *EAngleC;
    ui::Edit *ESidea;
    ui::Edit *ESideb;
    ui::Edit *ESidec;
    QPushButton *BCalculate;
    QPushButton *BReset;
    QCheckBox *CSoln2;
    QCheckBox *DegRad;
    QPushButton *BTriToMemo;
    QPushButton *BPrint;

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
    void ReadTriangleInput(ui::Edit *edit, int index);
    // Tells assistive tools what the drawing shows, from the state it is drawn from.
    void DescribeTriangleDrawing();
    // The angle edits' names say the unit their texts are read in.
    void NameAngleEdits();
    // What the page shows after a calculation, as a screen reader says it.
    QString TriangleAnnouncement() const;

    // Page "Polygons".
    ui::TPaintBox *PBPoly;
    ui::Bevel *Header;
    ui::Label *LInnerA;
    ui::Label *LNumber;
    ui::Label *LLength;
    ui::Label *LExtAng;
    ui::Label *LArea;
    ui::Label *LName;
    ui::Label *LPolygon;
    ui::Label *LOuterA;
    ui::Label *LCircles;
    ui::Label *LPlyDirections;
    ui::Label *LIntAng;
    ui::Label *LInnerR;
    ui::Label *LOuterR;
    ui::Label *LPiDer;
    ui::Label *LBigPi;
    ui::Label *LSmallPi;
    ui::Label *LTotAng;
    ui::Label *LpolyWarn;
    ui::SpinEdit *NumSide;
    ui::Edit *SideLength;
    QCheckBox *FlagOut;
    QCheckBox *FlagIn;
    QPushButton *BPlyToMemo;
    QPushButton *Button1;

    // Polygons page: state and handlers (polygon/polygon_page.cpp).
    // The circles the drawing shows, as the last update found the two check boxes.
    bool ShowInscribed = false;
    bool ShowCircumscribed = false;
    void PolyUpdate(QObject *Sender);
    void PBPolyPaint(ui::TPaintBox *Sender);
    void DescribePolygonDrawing();
    QString PolygonAnnouncement() const;

    // Page "Pyth. Triples".
    ui::Bevel *BvPyth;
    ui::TPaintBox *PBTriple;
    ui::Label *LExp1;
    ui::Label *LExp2;
    ui::Label *LExp4;
    ui::Label *LExp3;
    ui::SpinEdit *SpinU;
    ui::SpinEdit *SpinV;
    QPushButton *BPythToMemo;
    QPushButton *Button2;

    // Pyth. Triples page: state and handlers (pythagoras/pythagoras_page.cpp).
    pythagoras::Triple PythTriple;
    void PythUpdate(QObject *Sender);
    void PBTriplePaint(ui::TPaintBox *Sender);
    void DescribeTripleDrawing();
    QString TripleAnnouncement() const;

    // Page "Save Text".
    ui::Panel *BackgroundPanel;
    ui::Label *LPressToSave;
    ui::Memo *Memo1;
    QPushButton *BSaveAll;

    // Save Text page: handlers (ui/results_page.cpp).
    void BTriToMemoClick(QObject *Sender);
    void BPythToMemoClick(QObject *Sender);
    void BPlyToMemoClick(QObject *Sender);
    void BSaveAllClick(QObject *Sender);
    void BPrintClick(QObject *Sender);

    // Window events.
    void FormActivate(QObject *Sender);

    // Runs a handler; an error that escapes it (a conversion error, a floating-point fault, an
    // output that could not be made) ends it there and shows the standard error box. This is
    // the program's only catch of those errors.
    void runGuarded(const std::function<void()> &handler);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createWelcomePage(QWidget *page);
    void createTrianglesPage(QWidget *page);
    void createPolygonsPage(QWidget *page);
    void createPythTriplesPage(QWidget *page);
    void createSaveTextPage(QWidget *page);
    void setTabOrders();
    void nameControls();
    void connectEvents();
    void connectKeys();
    // Shows the page delta tabs on, round the row, as a click on its tab would.
    void stepPage(int delta);

    // Converts a control's text: an error that ends the conversion names that control in the
    // error box (the guard reads m_textSource, which the error leaves set).
    template<typename Convert>
    auto reading(QWidget *control, Convert &&convert)
    {
        m_textSource = control;
        auto result = convert();
        m_textSource = nullptr;
        return result;
    }

    // Writes a control's text from inside a handler. The control's change event runs its
    // handler at once, nested inside the write; an error that ends the nested run ends this
    // handler too, right here, so one action shows one error box.
    template<typename Control>
    void writeText(Control *control, const QString &text)
    {
        control->setText(text);
        raiseNestedError();
    }

    template<typename SenderType, typename Control>
    std::function<void()> guarded(void (TTabBook::*handler)(SenderType *), Control *sender)
    {
        return [this, handler, sender] { runGuarded([&] { (this->*handler)(sender); }); };
    }

    void raiseNestedError();

    // Appends a block to the memo with the acknowledgements of a send, then confirms it.
    void sendToMemo(const std::vector<std::string> &block, QPushButton *sendButton,
                    const QString &sent);

    ui::MessageService *m_messages;
    ui::Announcer *m_announcer;
    QPointer<QWidget> m_textSource;
    int m_errorBoxes = 0;
    // Set when a mouse press or wheel turn took the focus from a control: the error boxes shown
    // before its leaving ran. The pressed control whose press was dropped then.
    std::optional<int> m_errorBoxesBeforeFocusMove;
    QPointer<QObject> m_droppedPress;
    bool m_activated = false;
    int m_handlerDepth = 0;
    std::exception_ptr m_nestedError;
};
