#include "platform/QtMessageBoxService.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// The box's text is read, not worked: a click on it would take the keyboard to a place no Tab
// comes back to and that shows no mark, so only the buttons take the keyboard.
void KeepTheKeyboardOnTheButtons(QMessageBox& box) { box.setTextInteractionFlags(Qt::NoTextInteraction); }

} // namespace

MessageBoxService::Answer QtMessageBoxService::Show(const QString& message, Icon icon, Buttons buttons)
{
    QString text = message;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QMessageBox::Icon qtIcon = icon == Icon::Critical ? QMessageBox::Critical
        : icon == Icon::Exclamation                         ? QMessageBox::Warning
        : icon == Icon::Question                            ? QMessageBox::Question
                                                            : QMessageBox::Information;
    const QMessageBox::StandardButtons qtButtons = buttons == Buttons::YesNo ? (QMessageBox::Yes | QMessageBox::No)
        : buttons == Buttons::YesNoCancel ? (QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
                                          : QMessageBox::Ok;
    QMessageBox box(qtIcon, QStringLiteral("Tarvo"), text, qtButtons, m_owner);
    KeepTheKeyboardOnTheButtons(box);
    const int answer = box.exec();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    if (answer == QMessageBox::Yes)
        return Answer::Yes;
    // Closing a box that offers Cancel cancels.
    return buttons == Buttons::YesNoCancel && answer != QMessageBox::No ? Answer::Cancel : Answer::No;
}

bool QtMessageBoxService::AskYesNo(const QString& question)
{
    QMessageBox box(QMessageBox::Question, QString(), question, QMessageBox::Yes | QMessageBox::No, m_owner);
    KeepTheKeyboardOnTheButtons(box);
    return box.exec() == QMessageBox::Yes;
}

void QtMessageBoxService::Beep() { QApplication::beep(); }
