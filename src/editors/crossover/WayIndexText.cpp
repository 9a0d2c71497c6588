/*
 * Stores the new text before signalling, so a slot that calls text() already gets it.
 */
#include "editors/crossover/WayIndexText.h"

void WayIndexText::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged(m_text);
}
