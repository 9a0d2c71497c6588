#pragma once
#include "graphs/bode/BodeHistoryLayer.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/bode/store/BodeRedraw.h"
#include "graphs/common/TwipsScale.h"
#include "graphs/common/painting/InteractiveGraph.h"
#include "widgets/ReachCheck.h"

#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class CursorLine;
class frmBodeGraphPreferences;
class LanguageTexts;
class PrinterPage;
class QAction;
class QTimer;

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
class BodeGraph : public InteractiveGraph, public PaintedTexts
{
    Q_OBJECT

public:
    BodeGraph(BodeCurveStore& store, const LanguageTexts& texts, QWidget* parent = nullptr);
    ~BodeGraph() override;

    BodeCurveStore& Store() { return m_store; }
    const BodeCurveStore& Store() const { return m_store; }
    // How the graph last drew its store: the plot rectangle, the points' x on it, the fade.
    const BodeView& View() const { return m_view; }

    // The full redraw: lays out the plot, rebuilds the scales and paints everything anew.
    void Redraw();
    bool RedrawDone() const { return m_redrawDone; }
    // The picture of the last redraw (device pixels of the screen).
    const QImage& Picture() const { return m_picture; }
    // While the size changes, the history traces show stretched from the last size; once it has
    // rested a moment the picture is painted again with them drawn exactly, which is the picture
    // its redraw would have painted. This does it now. Nothing but the picture changes.
    void SettleHistory();
    bool HistoryStretched() const { return m_history.Stretched(); }
    // The object name of the timer that starts that painting once the size has rested, by which
    // a test that must look at the stretched picture holds it back.
    static constexpr const char* kHistoryRestTimerName = "historyRest";

    // The component's background picture: setting one turns Transparent off; Transparent clears it.
    const QPixmap& picture() const { return m_backgroundPicture; }
    void setPicture(const QPixmap& picture);

    QSize sizeHint() const override { return {800, 480}; }
    // Where the picture on show has its title, scale and frequency labels (pixels).
    std::vector<Text> PaintedTextPlaces() const override;

    // ---- Cursor, toolbox and menu ----
    void ClearHistory() override;
    std::int32_t MouseX() const { return m_mouseX; }
    std::int32_t MouseY() const { return m_mouseY; }
    bool CursorActive() const { return m_cursorActive; }
    bool PopupMenuOpen() const { return m_popupMenuOpen; }
    void ShowCursorPanel() override;
    void HideCursorPanel() override;
    // Moves the cursor to a grid point and refreshes the read-outs; an index outside 0..500 does
    // nothing.
    void MoveCursor(int index);
    // The last drawn point at or left of x (twips); the first drawn point left of it.
    int PointIndexAtX(std::int32_t x) const;
    void ShowGraphMenu(QPoint globalPosition) override;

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
    void ShowProperties() override;
    // Writes the values of the filled, confirmed window into the graph; no redraw.
    void AssegnaValoriGrafico(frmBodeGraphPreferences& window);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    QPoint LastPress() const override { return {m_mouseX, m_mouseY}; }
    std::pair<std::int16_t, std::int16_t> CursorReport() const override;
    void ToggleCursorPanel() override;
    bool HandleKey(int key) override;
    void PositionTyped() override;

private:
    void RedrawOnce();
    // The picture of the graph at a size in device pixels, as a redraw lays it out; the screen's
    // picture keeps its history traces on a layer of their own.
    QImage Render(QSize pixels, qreal ratio, bool keepHistoryLayer);
    // What a picture is painted from, its history traces aside (they lie on a layer, counted by
    // its version): the same inputs paint the same pixels.
    struct PaintInputs
    {
        BodePicture Picture;
        std::uint64_t LayerVersion = 0;
        TwipsScale Twips;
        QFont Font;
        bool operator==(const PaintInputs&) const = default;
    };
    // Paints a composed picture; the screen's picture reuses the buffer of the last one.
    QImage Paint(const PaintInputs& inputs, const QImage* historyLayer, QSize pixels, qreal ratio, bool screen);
    QFont LabelFont() const;
    void SettleHistoryInTurn();

    // The picture for the clipboard or a file, painted offscreen at its own size with PrintTitle;
    // the host sees the size changes and the closed panel as though the graph had been resized.
    QImage ExportPicture(int width, int height);
    void BuildMenu();
    void PlaceToolbox();

    BodeCurveStore& m_store;
    BodeView m_view;
    QImage m_picture;
    BodeHistoryLayer m_history;
    PaintInputs m_paintedFrom; // of m_picture; while the traces are stretched, of that redraw
    bool m_pictureChanged = true;
    QPixmap m_backgroundPicture;
    bool m_redrawInProgress = false;
    bool m_redrawDone = false;

    CursorLine* m_cursorLine;
    QTimer* m_settleTimer;
    QElapsedTimer m_sinceStretched; // since the last redraw that showed the traces stretched
    std::array<QAction*, 4> m_menuActions{};

    bool m_cursorActive = false;
    bool m_rightButtonPressed = false;
    bool m_popupMenuOpen = false;
    std::int32_t m_mouseX = 0;
    std::int32_t m_mouseY = 0;
};
