#pragma once
#include "platform/TransferProgress.h"

#include <QPointer>
#include <QString>

class LanguageTexts;
class QProgressDialog;
class QWidget;

// The progress of a transfer in a modal box titled with the program's name, with a Cancel button.
class QtProgressBox : public TransferProgress
{
public:
    ~QtProgressBox() override { End(); }
    void SetOwner(QWidget* owner) { m_owner = owner; }
    // The texts of the program's language, for the Cancel button's caption.
    void SetTexts(const LanguageTexts* texts) { m_texts = texts; }

    void Begin(const QString& label) override;
    void Advance(qint64 done, qint64 total) override;
    bool Cancelled() const override;
    void End() override;

private:
    QWidget* m_owner = nullptr;
    const LanguageTexts* m_texts = nullptr;
    QPointer<QProgressDialog> m_box;
    bool m_cancelled = false;
};
