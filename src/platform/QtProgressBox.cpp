/*
 * Shows a transfer's progress between Begin and End. Cancelling only sets a flag, which the
 * transfer must ask for through Cancelled and which outlasts End until the next Begin.
 */
#include "platform/QtProgressBox.h"

#include "base/LanguageTexts.h"

#include <QProgressDialog>

namespace {

constexpr int kCancelCaption = 14;

} // namespace

void QtProgressBox::Begin(const QString& label)
{
    End();
    m_cancelled = false;
    const QString cancel = m_texts ? m_texts->LanguageString(kCancelCaption) : QString();
    // The range 0 to 0 shows a busy bar until a size is known.
    m_box = new QProgressDialog(label, cancel.isEmpty() ? QStringLiteral("Cancel") : cancel, 0, 0, m_owner);
    m_box->setWindowTitle(QStringLiteral("Tarvo"));
    m_box->setWindowModality(Qt::ApplicationModal);
    m_box->setMinimumDuration(0);
    // Without these two settings the box would reset and hide on reaching its maximum.
    m_box->setAutoClose(false);
    m_box->setAutoReset(false);
    QObject::connect(m_box, &QProgressDialog::canceled, m_box, [this] { m_cancelled = true; });
    m_box->show();
}

void QtProgressBox::Advance(qint64 done, qint64 total)
{
    if (!m_box)
        return;
    // The bar counts kibibytes, so that large files fit its range.
    m_box->setMaximum(int(total / 1024));
    // 5000000 bytes give 4882; a total of 0 keeps both maximum and value at 0.
    m_box->setValue(int(qMin(done, total) / 1024));
}

bool QtProgressBox::Cancelled() const { return m_cancelled; }

// The QPointer becomes null on deletion, so calling End again does nothing.
void QtProgressBox::End() { delete m_box; }
