#include "platform/MessageBoxQuestion.h"

#include <QMessageBox>

bool MessageBoxQuestion::AskYesNo(const QString& text)
{
    return QMessageBox::question(parent_, QString(), text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
