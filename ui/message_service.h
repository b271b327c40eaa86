#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace ui {

// What one modal box shows: its icon, caption and text, with a single OK button, or Yes and No
// for a question.
struct MessageBoxContent
{
    QMessageBox::Icon icon;
    QString caption;
    QString text;
    // For assistive tools: what the box is about, beyond its text.
    QString description;
};

// The program's modal boxes. Tests install a service that records and answers them.
class MessageService
{
public:
    virtual ~MessageService() = default;

    // The standard error box: caption "Figurama", the message followed by a full stop, a stop
    // icon and one OK button. When the error is about a control's text, the box's accessible
    // description names that control (by its accessible name); the text stays as it is.
    void showError(QWidget *parent, const QString &message, const QString &control = QString());

    // The confirmation box: caption "Information", the information icon, the message and one
    // OK button.
    void showInformation(QWidget *parent, const QString &message);

    // The question before a file is replaced, as the save dialog asks it: the dialog's caption,
    // the warning icon, "NAME already exists." and "Do you want to replace it?" on a line of
    // its own, Yes and No. No is the default and Escape's answer. True when the user chose Yes.
    bool askToReplace(QWidget *parent, const QString &caption, const QString &fileName);

protected:
    // Shows the box and waits until the user closes it.
    virtual void present(QWidget *parent, const MessageBoxContent &box);
    // Shows the question and waits for the answer: true for Yes.
    virtual bool ask(QWidget *parent, const MessageBoxContent &box);
};

} // namespace ui
