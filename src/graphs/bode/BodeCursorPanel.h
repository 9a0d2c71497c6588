#pragma once
#include "graphs/bode/store/CursorPanelLayout.h"
#include "graphs/common/TwipsScale.h"

#include <QColor>
#include <QLineEdit>
#include <QWidget>
#include <array>

// The cursor read-out panel of a Bode graph: the frequency caption and box, one caption and value
// per shown curve, and the handle bar with its grip along the bottom, whose click closes the
// panel. The texts are painted; the frequency box is a real line edit the user types into.
class BodeCursorPanel : public QWidget
{
    Q_OBJECT

public:
    struct RowLook
    {
        QString Caption;
        QColor CaptionColour;
    };

    explicit BodeCursorPanel(QWidget* parent);

    // Takes a new layout and its texts; the values are emptied.
    void Arrange(const CursorPanelLayout& layout, const TwipsScale& twips, const QString& frequencyCaption,
                 const QColor& captionColour, const std::vector<RowLook>& rows, const QColor& background,
                 const QString& handleTooltip);
    const CursorPanelLayout& Layout() const { return m_layout; }
    QSize FullSize() const; // pixels, unrolled

    QLineEdit& FrequencyBox() { return *m_frequencyBox; }
    // The read-out of the row that shows a curve; empty for a curve without a row.
    QString ValueText(int curve) const;
    void SetValueText(int curve, const QString& text);
    // The handle bar, in panel pixels.
    QRect HandleRect() const;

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
    QLineEdit* m_frequencyBox;
};
