#include "first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace bench {

namespace {

class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(const char *objectName, QObject *parent)
        : QObject(parent), m_name(QString::fromLatin1(objectName))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || m_seen || !watched->isWidgetType()
            || watched->objectName() != m_name)
            return false;
        m_seen = true;
        // The paint event is delivered inside the window's repaint, which flushes the frame
        // before the event loop takes the next event: a zero timer runs after the flush.
        QTimer::singleShot(0, [] {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("first-paint %lld\n",
                        static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            _exit(0);
        });
        return false;
    }

private:
    QString m_name;
    bool m_seen = false;
};

} // namespace

void quitAfterFirstPaintOf(const char *objectName)
{
    QCoreApplication *application = QCoreApplication::instance();
    application->installEventFilter(new FirstPaintWatch(objectName, application));
}

} // namespace bench
