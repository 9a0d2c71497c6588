#pragma once
#include "graphs/common/CursorPanelLayout.h"
#include "graphs/common/TwipsScale.h"
#include "graphs/common/painting/CursorPositionBox.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <array>

// The cursor read-out panel of a graph: the caption and box of the cursor position (a frequency, an
// angle), one caption and value per shown curve, and the handle bar with its grip along the
// bottom, whose click closes the panel. The texts are painted; the position box is a real number
// box the user types into. A panel may stand in a one-pixel frame and show a picture (its
// backdrop) inside the frame under its texts.
class GraphCursorPanel : public QWidget
{
    Q_OBJECT

public:
    struct RowLook
    {
        QString Caption;
        QColor CaptionColour;
    };

    explicit GraphCursorPanel(QWidget* parent);

    // Takes a new layout and its texts; the values are emptied.
    void Arrange(const CursorPanelLayout& layout, const TwipsScale& twips, const QString& frequencyCaption,
                 const QColor& captionColour, const std::vector<RowLook>& rows, const QColor& background,
                 const QString& handleTooltip);
    const CursorPanelLayout& Layout() const { return m_layout; }
    QSize FullSize() const; // pixels, unrolled

    // The box of the cursor position: its frequency on the Bode graph, its angle on the polar one.
    CursorPositionBox& PositionBox() { return *m_positionBox; }
    // The read-out of the row that shows a curve; empty for a curve without a row.
    QString ValueText(int curve) const;
    void SetValueText(int curve, const QString& text);
    // The handle bar, in panel pixels.
    QRect HandleRect() const;

    void SetFramed(bool framed);
    bool Framed() const { return m_framed; }
    // Painted at the top-left corner inside the frame; a null picture shows the background alone.
    void SetBackdrop(const QImage& backdrop);
    const QImage& Backdrop() const { return m_backdrop; }

signals:
    void HandleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRect Pixels(const QRect& twips) const;

    CursorPanelLayout m_layout;
    TwipsScale m_twips;
    QString m_frequencyCaption;
    QColor m_captionColour;
    std::vector<RowLook> m_rows;
    std::array<QString, 20> m_values;
    QColor m_background = Qt::white;
    QString m_handleTooltip;
    QImage m_backdrop;
    bool m_framed = false;
    CursorPositionBox* m_positionBox;
};
