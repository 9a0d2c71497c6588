/*
 * Asks a yes-or-no question modally; any result but Yes gives false.
 */
#include "platform/MessageBoxQuestion.h"

#include <QMessageBox>

bool MessageBoxQuestion::AskYesNo(const QString& text)
{
    return QMessageBox::question(m_parent, QString(), text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
