#pragma once
#include "files/MessageBoxService.h"

class QWidget;

// Message boxes as QMessageBox, titled with the program's name, over the owner window.
class QtMessageBoxService : public MessageBoxService
{
public:
    explicit QtMessageBoxService(QWidget* owner = nullptr) : m_owner(owner) {}
    // The window the boxes stand over once it exists.
    void SetOwner(QWidget* owner) { m_owner = owner; }
    Answer Show(const QString& message, Icon icon, Buttons buttons) override;
    bool AskYesNo(const QString& question) override;
    void Beep() override;

private:
    QWidget* m_owner;
};
