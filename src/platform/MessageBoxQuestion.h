#pragma once
#include "shell/StartupCollaborators.h"

class QWidget;

// The question as a message box with Yes and No over the given window.
class MessageBoxQuestion : public QuestionBox
{
public:
    explicit MessageBoxQuestion(QWidget* parent = nullptr) : m_parent(parent) {}
    bool AskYesNo(const QString& text) override;

private:
    QWidget* m_parent;
};
