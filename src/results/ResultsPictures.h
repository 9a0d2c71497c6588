#pragma once
#include <QPixmap>
#include <QRegion>

// The results window's own pictures, drawn once so that no artwork files are needed: the undo
// image's enabled and disabled faces, the refresh image, and the selected and unselected tab.
// Where a tab picture stretched to the size draws its slanted sides and its top.
QRegion TabOutline(QSize size);
// What of that picture hides what lies beneath it: the trapezoid, outline and all.
QRegion TabBody(QSize size);

class ResultsPictures
{
public:
    ResultsPictures();

    const QPixmap& imgUndoEnabled() const { return m_undoEnabled; }
    const QPixmap& imgUndoDisabled() const { return m_undoDisabled; }
    const QPixmap& imgAggiornaGrafici() const { return m_refresh; }
    const QPixmap& imgTabUp() const { return m_tabUp; }
    const QPixmap& imgTabDown() const { return m_tabDown; }

private:
    QPixmap m_undoEnabled;
    QPixmap m_undoDisabled;
    QPixmap m_refresh;
    QPixmap m_tabUp;
    QPixmap m_tabDown;
};
