#pragma once

// How the window's controls present themselves to assistive tools beyond what Qt's own
// accessible widgets say: the window as a frame, the notebook as a list of page tabs that each
// hold their page, drawings as graphics, buttons with their shortcut keys, and a notice that
// speaks results.

#include <QString>
#include <QWidget>

class QAccessibleInterface;
class QObject;

namespace ui {

// The accessibility factory for the program's own kinds of controls; installed once at start-up.
QAccessibleInterface *figuramaInterface(const QString &className, QObject *object);

// The key that activates a button or check box from anywhere on its page, as assistive tools
// name it ("Alt+C"); empty when it has none.
QString shortcutText(const QWidget *control);

// Speaks a short text through a screen reader, without showing anything on the screen: an
// accessible notification that appears anew with each text. A text the same as the last one
// of the same topic is not spoken again, so that an update that changes nothing stays silent.
// Texts are spoken once the event that produced them is done, after the focus has settled,
// and not while a box is open: the box speaks for itself then.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    enum class Topic { Triangle, Polygon, Triple };

    explicit Announcer(QWidget *window);

    // The state a page shows at the start, which needs no announcing.
    void setBaseline(Topic topic, const QString &text);
    void announce(Topic topic, const QString &text);

    // The text last spoken, for tests.
    QString lastSpoken() const { return m_lastSpoken; }

signals:
    void spoken(const QString &text);

private:
    void speakPending();

    QString m_last[3];
    QString m_pending;
    QString m_lastSpoken;
    bool m_queued = false;
};

} // namespace ui
