#include "message_service.h"

namespace ui {

void MessageService::showError(QWidget *parent, const QString &message, const QString &control)
{
    const QString about =
            control.isEmpty() ? QString() : QStringLiteral("About the text in ") + control + u'.';
    present(parent, {QMessageBox::Critical, QStringLiteral("Figurama"), message + u'.', about});
}

void MessageService::showInformation(QWidget *parent, const QString &message)
{
    present(parent, {QMessageBox::Information, QStringLiteral("Information"), message, QString()});
}

void MessageService::present(QWidget *parent, const MessageBoxContent &content)
{
    QMessageBox box(content.icon, content.caption, content.text, QMessageBox::Ok, parent);
    box.setAccessibleDescription(content.description);
    box.exec();
}

} // namespace ui
