// The window's figures, each beside the floor window (floor_window.h) or raw Qt calls doing the
// same work minus what the program adds: start-up to the painted Welcome page, one recompute
// with the repaint it requests on each working page, the heaviest keystroke, and the polygon
// paint.

#include "bench/floor_window.h"
#include "tests/paint_counter.h"
#include "polygon/polygon_figure.h"
#include "ui/start_up.h"
#include "ui/tab_book.h"
#include "ui/welcome_picture.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// Runs the event loop until the counted widget has painted once more; a paint event is
// delivered inside the backing store's whole repaint, so that repaint is over on return.
bool processUntilPainted(const PaintCounter &counter)
{
    const int before = counter.paints();
    for (int spins = 0; spins < 100000 && counter.paints() == before; ++spins)
        QCoreApplication::processEvents();
    return counter.paints() > before;
}

void drainEvents()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QWidget *welcomePicture(TTabBook &window)
{
    return window.Image1;
}

QWidget *welcomePicture(bench::FloorWindow &window)
{
    return window.control("Image1");
}

// Construction, showing, and events until the Welcome page's picture has painted; taking the
// window down again is not timed.
template<typename Window>
void startUp(benchmark::State &state)
{
    for (auto _ : state) {
        const Clock::time_point begin = Clock::now();
        auto window = std::make_unique<Window>();
        PaintCounter counter(welcomePicture(*window));
        ui::showCentred(*window);
        const bool painted = processUntilPainted(counter);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        window.reset();
        drainEvents();
        if (!painted) {
            state.SkipWithError("the Welcome page did not paint");
            break;
        }
    }
}
BENCHMARK(startUp<TTabBook>)
        ->Name("startup/program")
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
BENCHMARK(startUp<bench::FloorWindow>)
        ->Name("startup/floor")
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

// Shows the window and waits until it is active, and so past the program's first activation,
// which turns to the Welcome page.
void showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    for (int spins = 0; spins < 100000 && !window.isActiveWindow(); ++spins)
        QCoreApplication::processEvents();
    drainEvents();
}

// The program's window on one page, shown and settled.
struct PageWindow
{
    explicit PageWindow(int page)
    {
        showActive(window);
        window.Figurama->setCurrentIndex(page);
        drainEvents();
    }
    ~PageWindow() { drainEvents(); }
    TTabBook window;
};

struct FloorPage
{
    explicit FloorPage(int page)
    {
        showActive(window);
        window.setCurrentPage(page);
        drainEvents();
    }
    ~FloorPage() { drainEvents(); }
    bench::FloorWindow window;
};

// One run of the handler as its event runs it, then the events until the paint box it asked to
// repaint has painted.
template<typename Handler>
void recompute(benchmark::State &state, TTabBook &window, QWidget *paintBox, Handler handler)
{
    PaintCounter counter(paintBox);
    for (auto _ : state) {
        window.guard().run(handler);
        if (!processUntilPainted(counter)) {
            state.SkipWithError("the recompute asked for no repaint");
            break;
        }
    }
}

// The floor of a recompute: the same box of the floor window repainted, nothing computed.
void repaintFloor(benchmark::State &state, int page, const char *paintBox)
{
    FloorPage floor(page);
    QWidget *box = floor.window.control(paintBox);
    PaintCounter counter(box);
    for (auto _ : state) {
        box->update();
        if (!processUntilPainted(counter)) {
            state.SkipWithError("the floor did not repaint");
            break;
        }
    }
}

void recomputeTriangle(benchmark::State &state)
{
    PageWindow page(1);
    TTabBook &w = page.window;
    w.guard().writeText(w.ESidea, QStringLiteral("3"));
    w.guard().writeText(w.ESideb, QStringLiteral("4"));
    w.guard().writeText(w.ESidec, QStringLiteral("5"));
    w.guard().run([&] { w.BCalculateClick(w.BCalculate); });
    drainEvents();
    if (!w.TriangleSolved) {
        state.SkipWithError("the triangle is not solved");
        return;
    }
    recompute(state, w, w.PBTriangle, [&] { w.BCalculateClick(w.BCalculate); });
}
BENCHMARK(recomputeTriangle)->Name("recompute/triangle")->Unit(benchmark::kMicrosecond);

void recomputeTriangleFloor(benchmark::State &state)
{
    repaintFloor(state, 1, "PBTriangle");
}
BENCHMARK(recomputeTriangleFloor)->Name("recompute/triangle-floor")->Unit(benchmark::kMicrosecond);

// The polygons page's heaviest case: 999 sides with both circles shown.
bool showLargestPolygonWithCircles(benchmark::State &state, TTabBook &w)
{
    w.guard().writeText(w.NumSide, QStringLiteral("999"));
    w.FlagIn->setChecked(true);
    w.FlagOut->setChecked(true);
    drainEvents();
    if (!w.ShowInscribed || !w.ShowCircumscribed) {
        state.SkipWithError("the circles are not shown");
        return false;
    }
    return true;
}

void recomputePolygon(benchmark::State &state)
{
    PageWindow page(2);
    TTabBook &w = page.window;
    if (!showLargestPolygonWithCircles(state, w))
        return;
    recompute(state, w, w.PBPoly, [&] { w.PolyUpdate(w.NumSide); });
}
BENCHMARK(recomputePolygon)->Name("recompute/polygon")->Unit(benchmark::kMicrosecond);

void recomputePolygonFloor(benchmark::State &state)
{
    repaintFloor(state, 2, "PBPoly");
}
BENCHMARK(recomputePolygonFloor)->Name("recompute/polygon-floor")->Unit(benchmark::kMicrosecond);

void recomputeTriple(benchmark::State &state)
{
    PageWindow page(3);
    TTabBook &w = page.window;
    w.guard().writeText(w.SpinU, QStringLiteral("999"));
    w.guard().writeText(w.SpinV, QStringLiteral("1"));
    drainEvents();
    if (w.PythTriple.SumSquares != 999 * 999 + 1) {
        state.SkipWithError("the triple is not that of 999 and 1");
        return;
    }
    recompute(state, w, w.PBTriple, [&] { w.PythUpdate(w.SpinU); });
}
BENCHMARK(recomputeTriple)->Name("recompute/triple")->Unit(benchmark::kMicrosecond);

void recomputeTripleFloor(benchmark::State &state)
{
    repaintFloor(state, 3, "PBTriple");
}
BENCHMARK(recomputeTripleFloor)->Name("recompute/triple-floor")->Unit(benchmark::kMicrosecond);

// The timed part of a keystroke, on its own for a profiler: the key's events delivered to the
// focused widget, and the events until the repaint they cause is over.
template<typename Until>
[[gnu::noinline]] bool deliverKeystroke(QWidget *focus, QKeyEvent &press, QKeyEvent &release,
                                        Until repainted)
{
    QApplication::sendEvent(focus, &press);
    QApplication::sendEvent(focus, &release);
    const bool painted = repainted();
    // Until the window system has the frame, not only the backing store.
    QGuiApplication::sync();
    return painted;
}

// One keystroke as the user makes it, from the key event to the end of the repaint it causes:
// the last digit of the text, selected beforehand, typed over with the other of 8 and 9.
template<typename Until>
void typeOverLastDigit(benchmark::State &state, QLineEdit *text, Until repainted)
{
    bool nine = text->text().endsWith(u'8');
    for (auto _ : state) {
        text->setSelection(int(text->text().size()) - 1, 1);
        drainEvents();
        const QChar digit = nine ? u'9' : u'8';
        QKeyEvent press(QEvent::KeyPress, nine ? Qt::Key_9 : Qt::Key_8, Qt::NoModifier, digit);
        QKeyEvent release(QEvent::KeyRelease, nine ? Qt::Key_9 : Qt::Key_8, Qt::NoModifier, digit);
        QWidget *focus = QApplication::focusWidget();
        const Clock::time_point begin = Clock::now();
        const bool painted = deliverKeystroke(focus, press, release, repainted);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        if (!painted || !text->text().endsWith(digit)) {
            state.SkipWithError("the keystroke changed nothing on the screen");
            break;
        }
        nine = !nine;
    }
}

// Polygons with both circles, 998 and 999 sides in turn, typed into NumSide.
void keystrokePolygon(benchmark::State &state)
{
    PageWindow page(2);
    TTabBook &w = page.window;
    if (!showLargestPolygonWithCircles(state, w))
        return;
    auto *text = w.NumSide->findChild<QLineEdit *>();
    w.NumSide->setFocus(Qt::TabFocusReason);
    drainEvents();
    if (!text || !w.NumSide->hasFocus()) {
        state.SkipWithError("NumSide takes no keys");
        return;
    }
    PaintCounter counter(w.PBPoly);
    typeOverLastDigit(state, text, [&] { return processUntilPainted(counter); });
}
BENCHMARK(keystrokePolygon)
        ->Name("keystroke/polygon")
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);

// The same keystroke into a plain QLineEdit of the floor window, which only repaints itself.
void keystrokeFloor(benchmark::State &state)
{
    FloorPage floor(2);
    auto *text = qobject_cast<QLineEdit *>(floor.window.control("SideLength"));
    if (!text) {
        state.SkipWithError("the floor has no SideLength edit");
        return;
    }
    text->setText(QStringLiteral("998"));
    text->setFocus(Qt::TabFocusReason);
    drainEvents();
    PaintCounter counter(text);
    typeOverLastDigit(state, text, [&] { return processUntilPainted(counter); });
}
BENCHMARK(keystrokeFloor)->Name("keystroke/floor")->UseManualTime()->Unit(benchmark::kMicrosecond);

// The polygon paint alone: PBPoly rendered into an image of its size, its paint handler
// computing every point afresh, as on every paint.
void paintPolygon(benchmark::State &state)
{
    PageWindow page(2);
    TTabBook &w = page.window;
    if (!showLargestPolygonWithCircles(state, w))
        return;
    QImage image(w.PBPoly->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    PaintCounter counter(w.PBPoly);
    for (auto _ : state)
        w.PBPoly->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    if (counter.paints() != int(state.iterations()))
        state.SkipWithError("the paint box did not paint on every render");
}
BENCHMARK(paintPolygon)->Name("paint/polygon")->Unit(benchmark::kMicrosecond);

// The same 1128 line segments drawn by raw QPainter calls into an image of the same size.
void paintPolygonFloor(benchmark::State &state)
{
    const QSize size(282, 275);
    const core::Figure figure =
            polygon::polygonFigure("999", size.width(), size.height(), true, true);
    QVector<QLine> lines;
    for (const core::Path &path : figure.paths)
        for (std::size_t i = 1; i < path.size(); ++i)
            lines.append(QLine(path[i - 1].x, path[i - 1].y, path[i].x, path[i].y));
    if (lines.size() != 1128) {
        state.SkipWithError("not the 1128 segments of the figure");
        return;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 0));
        for (const QLine &line : lines)
            painter.drawLine(line);
    }
}
BENCHMARK(paintPolygonFloor)->Name("paint/polygon-floor")->Unit(benchmark::kMicrosecond);

} // namespace
