#pragma once
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/bode/store/BodeRedraw.h"
#include "graphs/common/TwipsScale.h"
#include "graphs/common/painting/GraphHost.h"
#include "graphs/common/painting/GraphToolbox.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class GraphCursorPanel;
class CursorLine;
class frmBodeGraphPreferences;
class LanguageTexts;
class PrinterPage;
class QAction;
class QMenu;
class StandaloneGraphHost;
class ToolboxStrip;

// The frequency-response graph on screen. It shows the curve store it is handed (the program
// builds every store before any window; hosts and the engine reach it through Store() as well),
// and paints it into a picture that window repaints only copy. Over the picture stand its
// toolbox, the cursor read-out panel and the cursor line; it prints on a printer page, copies its
// picture to the clipboard, saves it as an image file and edits its look in its properties dialog.
//
// A redraw runs to its end once begun and never yields to the event loop. A redraw asked for
// while one is running is dropped (it only consumes a pending NoPaint), but a CurvesChanged
// report is not lost: one that arrives after the running redraw has drawn and captured its curves
// gets one more redraw, with its history capture, as soon as the running one ends.
//
// The panel's unrolling and rolling up yield to the event loop after every step, so other events
// run meanwhile; a graph destroyed during such a step ends the animation there.
class BodeGraph : public QWidget, public GraphToolbox
{
    Q_OBJECT

public:
    BodeGraph(BodeCurveStore& store, const LanguageTexts& texts, QWidget* parent = nullptr);
    ~BodeGraph() override;

    // The program's services for the dialogs, boxes, clipboard and popups. Until a host is set the
    // graph uses the platform's own with flags of its own (see StandaloneGraphHost).
    void SetHost(const GraphHost& host);
    const GraphHost& Host() const { return m_host; }

    BodeCurveStore& Store() { return m_store; }
    const BodeCurveStore& Store() const { return m_store; }

    // The full redraw: lays out the plot, rebuilds the scales and paints everything anew.
    void Redraw();
    bool RedrawDone() const { return m_redrawDone; }
    // The picture of the last redraw (device pixels of the screen).
    const QImage& Picture() const { return m_picture; }
    TwipsScale Twips() const;

    // The component's background picture: setting one turns Transparent off; Transparent clears it.
    const QPixmap& picture() const { return m_backgroundPicture; }
    void setPicture(const QPixmap& picture);

    QSize sizeHint() const override { return {800, 480}; }

    // ---- Cursor, toolbox and menu ----
    void ClearHistory();
    bool CursorVisible() const;
    void SetCursorVisible(bool visible);
    std::int32_t MouseX() const { return m_mouseX; }
    std::int32_t MouseY() const { return m_mouseY; }
    bool CursorActive() const { return m_cursorActive; }
    bool PopupMenuOpen() const { return m_popupMenuOpen; }
    void ShowCursorPanel();
    void HideCursorPanel();
    // Moves the cursor to a grid point and refreshes the read-outs; an index outside 0..500 does
    // nothing.
    void MoveCursor(int index);
    // The last drawn point at or left of x (twips); the first drawn point left of it.
    int PointIndexAtX(std::int32_t x) const;
    void ShowGraphMenu();

    // ---- Pictures ----
    // A picture of the graph, tWidth x tHeight pixels (800 x 480 for 0 or less), titled with
    // PrintTitle, on the clipboard.
    void CopyImageToClipboard(int tWidth = 800, int tHeight = 480);
    // An 800 x 480 picture in an image file whose extension names the format; an empty name asks
    // for one with the save dialog and gives it back.
    void SaveImage(QString& fileName);

    // ---- Printing: the plot in a rectangle of millimetres on the open page (0 = default) ----
    void GraphPrint(PrinterPage& page, int lLeft, int lTop, int lWidth, int lHeight, bool borderMode, int gridMode,
                    bool titleMode, bool scaleMode);

    // ---- Properties dialog ----
    void ShowProperties();
    // Writes the values of the filled, confirmed window into the graph; no redraw.
    void AssegnaValoriGrafico(frmBodeGraphPreferences& window);

    // The child controls, for hosts and tests that look at them.
    ToolboxStrip& Toolbox() { return *m_toolbox; }
    GraphCursorPanel& CursorPanel() { return *m_panel; }
    CursorLine& CursorLineWidget() { return *m_cursorLine; }
    QMenu& GraphMenu() { return *m_menu; }

signals:
    // The host's events (a curve shown or hidden, then the settings confirmed, on one confirmation
    // of the properties dialog).
    void CurveVisibleChanged();
    void PropertiesChanged();
    void HistoryCleared();
    void MouseClick(std::int32_t x, std::int32_t y, std::int16_t cursorX, std::int16_t cursorY);
    void MouseDblClick(std::int32_t x, std::int32_t y, std::int16_t cursorX, std::int16_t cursorY);
    void Resize();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RedrawOnce();
    // The picture of the graph at a size in device pixels, as a redraw lays it out; the screen's
    // picture keeps its history traces on a layer of their own.
    QImage Render(QSize pixels, qreal ratio, bool keepHistoryLayer);
    // The picture for the clipboard or a file, painted offscreen at its own size with PrintTitle;
    // the host sees the size changes and the closed panel as though the graph had been resized.
    QImage ExportPicture(int width, int height);
    void ToolboxClicked(ToolboxButton button);
    void BuildMenu();
    void PlaceToolbox();
    void ToggleCursorPanel();
    bool HandleKey(int key);
    void FrequencyTyped();
    // Lets other events run; false when the graph was destroyed meanwhile.
    bool Yield();
    std::int16_t CursorIndex16() const;
    std::int32_t ToTwipsX(double pixels) const;
    std::int32_t ToTwipsY(double pixels) const;
    GraphHost& ActiveHost();

    const LanguageTexts& m_texts;
    BodeCurveStore& m_store;
    GraphHost m_host;
    std::unique_ptr<StandaloneGraphHost> m_standaloneHost;
    QImage m_picture;
    QImage m_historyLayer;
    HistoryLayerKey m_historyKey;
    bool m_historyLayerValid = false;
    QPixmap m_backgroundPicture;
    bool m_redrawInProgress = false;
    bool m_redrawDone = false;

    ToolboxStrip* m_toolbox;
    GraphCursorPanel* m_panel;
    CursorLine* m_cursorLine;
    QMenu* m_menu;
    std::array<QAction*, 4> m_menuActions{};

    bool m_cursorActive = false;
    bool m_rightButtonPressed = false;
    bool m_popupMenuOpen = false;
    bool m_pressOnSurface = false;
    std::int32_t m_mouseX = 0;
    std::int32_t m_mouseY = 0;
};
