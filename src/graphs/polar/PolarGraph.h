#pragma once
#include "graphs/common/TwipsScale.h"
#include "graphs/common/painting/GraphToolbox.h"
#include "graphs/polar/store/PolarCurveStore.h"
#include "graphs/polar/store/PolarGraphPainter.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

class LanguageTexts;

// The polar diagram on screen. It shows the curve store it is handed (the program builds every
// store before any window; hosts and the engine reach it through Store() as well) and paints each
// repaint of the store into a picture that window repaints only copy. The store keeps every
// property and the history; this widget lays the diagram out at its own size and draws it.
class PolarGraph : public QWidget, public GraphToolbox, private PolarGraphPainter
{
    Q_OBJECT

public:
    PolarGraph(PolarCurveStore& store, const LanguageTexts& texts, QWidget* parent = nullptr);
    ~PolarGraph() override;

    PolarCurveStore& Store() { return m_store; }
    const PolarCurveStore& Store() const { return m_store; }

    // The full repaint.
    void GraphPaint() { m_store.GraphPaint(); }
    // The picture of the last repaint (device pixels of the screen).
    const QImage& Picture() const { return m_picture; }
    TwipsScale Twips() const;
    // The control's own window, by which the layout moves it into another window.
    QWidget* hwnd() { return this; }

    // The cursor panel is not built yet: it reads as closed, and opening it does nothing.
    bool CursorVisible() const { return false; }
    void SetCursorVisible(bool) {}

    // The host's background picture; setting one makes the graph opaque, and Transparent drops it.
    const QPixmap& BackgroundPicture() const { return m_backgroundPicture; }
    void SetBackgroundPicture(const QPixmap& picture);

    QSize sizeHint() const override { return {600, 800}; }

signals:
    // The host's events, in their numbered order: 1, 2, 3 and 6.
    void CurveVisibleChanged();
    void PropertiesChanged();
    void HistoryCleared();
    void Resize();

protected:
    // Shown: the repaint. Resized: the repaint, then Resize. Painted: the picture is copied.
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintBeneathCurves(PolarCurveStore& store) override;
    void PaintCurves(PolarCurveStore& store) override;
    QFont LabelFont() const;

    const LanguageTexts& m_texts;
    PolarCurveStore& m_store;
    QImage m_picture;
    QPixmap m_backgroundPicture;
};
