#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <optional>

namespace ui {

class Edit;
class MessageService;
class SpinEdit;

// The rules of one user action, kept in one place:
// - run() runs a handler. A core::Error that escapes it ends it there and shows the standard
//   error box; this is the program's only catch of those errors.
// - A handler writes a wired control's text only through writeText(), as the controls offer no
//   other write. The write runs the control's change handler nested inside it; an error there
//   shows no box of its own but is rethrown from writeText(), so the writing handler ends right
//   there too and the action shows one box.
// - A mouse press moves the focus before it reaches the control pressed. When leaving the old
//   control ends in an error box, the press, its release and its context menu go no further.
class ActionGuard : public QObject
{
    Q_OBJECT

public:
    // Guards the handlers of window, which outlives the guard. Boxes go to the standard service
    // until setMessageService() names another.
    explicit ActionGuard(QWidget *window);
    ~ActionGuard() override;

    // The guard does not own the service; a test installs one that records the boxes.
    void setMessageService(MessageService *service);
    MessageService &messages() const { return *m_messages; }

    void run(const std::function<void()> &handler);
    // How many error boxes the actions have shown so far.
    int errorBoxes() const { return m_errorBoxes; }

    // Called when each outermost action has ended, before its error box, with the error's
    // message, or an empty text when it ran through: for what follows the state an action leaves.
    void setAfterAction(std::function<void(const QString &errorMessage)> afterAction);

    void writeText(Edit *control, const QString &text);
    void writeText(SpinEdit *control, const QString &text);

    // Converts a control's text. An error that ends the conversion ends the action with a box
    // whose accessible description names that control, for those who cannot see which one it
    // was; the message stays as it is.
    template<typename Convert>
    auto reading(QWidget *control, Convert &&convert)
    {
        m_textSource = control;
        auto result = convert();
        m_textSource = nullptr;
        return result;
    }
    // The same, for an error a handler rethrows from a conversion it made elsewhere.
    void setTextSource(QWidget *control) { m_textSource = control; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool inWindow(const QObject *object) const;
    void raiseNestedError();

    QWidget *m_window;
    MessageService *m_messages;
    int m_errorBoxes = 0;
    int m_handlerDepth = 0;
    std::exception_ptr m_nestedError;
    std::function<void(const QString &)> m_afterAction;
    QPointer<QWidget> m_textSource;
    // Set when a mouse press or wheel turn took the focus from a control: the error boxes shown
    // before its leaving ran. The pressed control whose press was dropped then.
    std::optional<int> m_errorBoxesBeforeFocusMove;
    QPointer<QObject> m_droppedPress;
};

} // namespace ui
