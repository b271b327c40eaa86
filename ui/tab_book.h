#pragma once

#include "ui/message_service.h"
#include "ui/widgets.h"

#include <QWidget>

#include <functional>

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

    // Page "Save Text".
    ui::Panel *BackgroundPanel;
    ui::Label *LPressToSave;
    ui::Memo *Memo1;
    QPushButton *BSaveAll;

    // Save Text page: handlers (ui/results_page.cpp).
    void BSaveAllClick(QObject *Sender);
    void BPrintClick(QObject *Sender);

    // Window events.
    void FormActivate(QObject *Sender);

    // Runs a handler; a conversion error, floating-point fault or output error that escapes it
    // ends it there and shows the standard error box. This is the program's only catch of them.
    void runGuarded(const std::function<void()> &handler);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createWelcomePage(QWidget *page);
    void createTrianglesPage(QWidget *page);
    void createPolygonsPage(QWidget *page);
    void createPythTriplesPage(QWidget *page);
    void createSaveTextPage(QWidget *page);
    void setTabOrders();
    void connectEvents();

    template<typename SenderType, typename Control>
    std::function<void()> guarded(void (TTabBook::*handler)(SenderType *), Control *sender)
    {
        return [this, handler, sender] { runGuarded([&] { (this->*handler)(sender); }); };
    }

    ui::MessageService *m_messages;
    bool m_activated = false;
};
