#pragma once
#include "graphs/common/TwipsScale.h"
#include "graphs/common/painting/InteractiveGraph.h"
#include "graphs/polar/store/PolarCurveStore.h"
#include "graphs/polar/store/PolarGraphPainter.h"
#include "widgets/ReachCheck.h"

#include <QImage>
#include <QLineF>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QFontMetrics;
struct PolarGrid;

class frmPolarGraphPreferences;
class LanguageTexts;
class PrinterPage;
class QAction;

// The polar diagram on screen. It shows the curve store it is handed (the program builds every
// store before any window; hosts and the engine reach it through Store() as well) and paints each
// repaint of the store into a picture that window repaints only copy. Over the picture stand its
// toolbox, the cursor read-out panel and the radial cursor line; it prints on a printer page,
// copies its picture and its data table to the clipboard, saves its picture as an image file and
// edits its look in its properties dialog. Its title keeps clear of its toolbox.
class PolarGraph : public InteractiveGraph, private PolarGraphPainter, public PaintedTexts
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
    // The control's own window, by which the layout moves it into another window.
    QWidget* hwnd() { return this; }

    // The host's background picture; setting one makes the graph opaque, and Transparent drops it.
    const QPixmap& BackgroundPicture() const { return m_backgroundPicture; }
    void SetBackgroundPicture(const QPixmap& picture);

    QSize sizeHint() const override { return {600, 800}; }
    // Where the diagram with its rim and labels would stand, in twips, after a repaint in a
    // control of the given size in twips; empty when no diagram would show.
    QRectF DiagramBoundsFor(int widthTwips, int heightTwips) const;
    // Where the toolbox stands, in twips, in a control of the given width in twips: at its top right.
    static QRectF ToolboxPlaceFor(int widthTwips);
    // The title as the last repaint drew it on screen, in pixels.
    std::vector<Text> PaintedTextPlaces() const override;

    // ---- Cursor ----
    // The panel is open or opening (from the start of an opening to the start of a closing).
    bool CursorPanelShown() const { return m_cursorPanelShown; }
    void ShowCursorPanel() override;
    void HideCursorPanel() override;
    // The whole-degree angle of a point in twips, within the shown span.
    std::int16_t AngleFromMouse(std::int32_t x, std::int32_t y) const;
    // Moves the cursor line to the angle (held inside the span) and refreshes the read-outs.
    void SetCursorAngle(int angle);
    // The cursor line as it stands over the picture, in pixels, and whether it shows.
    bool CursorLineVisible() const { return m_cursorLineVisible; }
    QLineF CursorLinePixels() const;
    // A right press opened the menu and neither an entry nor a mouse move has come since: the
    // next left press is ignored.
    bool PopupPending() const { return m_popupPending; }

    // ---- Toolbox and menu ----
    void ClearHistory() override;
    void ShowGraphMenu(QPoint globalPosition) override;

    // ---- Exports ----
    // A picture of the graph, tWidth x tHeight pixels (640 x 800 for 0 or less), titled with
    // PrintTitle, on the clipboard.
    void CopyImageToClipboard(int tWidth = 640, int tHeight = 800);
    // The data table of the shown curves on the clipboard, as text.
    void CopyCurves();
    // A 600 x 800 picture in an image file whose extension names the format; an empty name asks
    // for one with the save dialog and gives it back.
    void SaveImage(QString& fileName);

    // ---- Printing: the diagram in a rectangle of millimetres on the open page (0 = default) ----
    void GraphPrint(PrinterPage& page, int tLeft, int tTop, int tWidth, int tHeight, bool borderMode, int gridMode,
                    bool titleMode, bool scaleMode);

    // ---- Properties dialog ----
    void ShowProperties() override;
    // Writes the values of the filled, confirmed window into the graph; no repaint.
    void AssegnaValoriGrafico(frmPolarGraphPreferences& window);

    // The host's events MouseClick and MouseDblClick carry the cursor radius (0) and angle.

protected:
    // Shown: the panel closes, then the repaint. Resized: the panel closes while the cursor line
    // shows, the repaint, then Resize. Painted: the picture is copied and the cursor line drawn
    // over it.
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    QPoint LastPress() const override { return {m_store.MouseX(), m_store.MouseY()}; }
    std::pair<std::int16_t, std::int16_t> CursorReport() const override;
    void ToggleCursorPanel() override;
    bool HandleKey(int key) override;
    void PositionTyped() override;

private:
    void PaintBeneathCurves(PolarCurveStore& store) override;
    void PaintCurves(PolarCurveStore& store) override;
    QFont LabelFont() const;
    // The size the next repaint lays the diagram out for: the control's, or an export's.
    QSize PaintSize() const;
    // The picture for the clipboard or a file, painted at its own size with PrintTitle; the host
    // sees the size changes and the closed panel as though the graph had been resized.
    QImage ExportPicture(int width, int height);
    void BuildMenu();
    void PlaceToolbox();
    std::vector<Text> ScreenTexts(const QRect& titlePlace, const PolarGrid& grid, const QFontMetrics& metrics,
                                  const TwipsScale& twips) const;
    // The panel's place once unrolled, in pixels.
    QPoint PanelTopLeft(int panelWidth) const;
    QImage CursorPanelBackdrop(QSize inner) const;
    void PressAt(std::int32_t x, std::int32_t y);

    PolarCurveStore& m_store;
    QImage m_picture;
    QPixmap m_backgroundPicture;
    QSize m_exportSize;        // while an export paints
    bool m_pictureDue = false; // hidden at the last change: the picture is drawn when it shows
    // The texts as last drawn on screen: the title where it starts, as wide as the whole of it (a
    // shortened one reaches under the toolbox), then the grid's labels.
    std::vector<Text> m_paintedTexts;

    std::array<QAction*, 5> m_menuActions{};

    bool m_cursorPanelShown = false;
    bool m_rightButtonPressed = false;
    bool m_popupPending = false;
    bool m_cursorLineVisible = false;
    QLineF m_cursorLine; // twips
};
