#include "message_service.h"

namespace ui {

void MessageService::showError(QWidget *parent, const QString &message)
{
    present(parent, {QMessageBox::Critical, QStringLiteral("Figurama"), message + u'.'});
}

void MessageService::showInformation(QWidget *parent, const QString &message)
{
    present(parent, {QMessageBox::Information, QStringLiteral("Information"), message});
}

void MessageService::present(QWidget *parent, const MessageBoxContent &content)
{
    QMessageBox box(content.icon, content.caption, content.text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace ui
