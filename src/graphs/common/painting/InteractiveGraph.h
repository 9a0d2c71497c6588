#pragma once
#include "graphs/common/CursorPanelLayout.h"
#include "graphs/common/GraphColour.h"
#include "graphs/common/TwipsScale.h"
#include "graphs/common/painting/GraphCursorPanel.h"
#include "graphs/common/painting/GraphHost.h"
#include "graphs/common/painting/GraphToolbox.h"
#include "widgets/QtColour.h"

#include <QPoint>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class FontTextMeasure;
class LanguageTexts;
class QMenu;
class TextMeasure;
class QPainter;
class StandaloneGraphHost;
class ToolboxStrip;

// What the graph windows share around their drawing: the program's services (the host), the
// toolbox strip and its four buttons, the cursor read-out panel with its unrolling and rolling up,
// the popup menu, the clicks and double clicks reported to the host, and the keys, which the graph
// sees before any of its child controls. A graph says what each of these does for it.
//
// The panel's unrolling and rolling up yield to the event loop after every step, so other events
// run meanwhile; a graph destroyed during such a step ends the animation there.
class InteractiveGraph : public QWidget, public GraphToolbox
{
    Q_OBJECT

public:
    ~InteractiveGraph() override;

    // The program's services for the dialogs, boxes, clipboard and popups. Until a host is set the
    // graph uses the platform's own with flags of its own (see StandaloneGraphHost).
    void SetHost(const GraphHost& host);
    const GraphHost& Host() const { return m_host; }
    TwipsScale Twips() const;

    // Whether the cursor panel shows; setting it opens or closes the panel.
    bool CursorVisible() const;
    void SetCursorVisible(bool visible);
    virtual void ShowCursorPanel() = 0;
    virtual void HideCursorPanel() = 0;
    virtual void ClearHistory() = 0;
    virtual void ShowProperties() = 0;
    // Closes the cursor panel and pops the graph's menu up at `globalPosition`.
    virtual void ShowGraphMenu(QPoint globalPosition) = 0;

    // The child controls, for hosts and tests that look at them.
    ToolboxStrip& Toolbox() { return *m_toolbox; }
    GraphCursorPanel& CursorPanel() { return *m_panel; }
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
    InteractiveGraph(const LanguageTexts& texts, QWidget* parent);

    GraphHost& ActiveHost();
    // The measure of the labels' font on this screen, kept from one redraw to the next while the
    // font and the screen's scale stay: each redraw measures the texts of the scales the last one
    // measured.
    const TextMeasure& LabelMeasure(const QFont& font) const;
    // Lets other events run; false when the graph was destroyed meanwhile.
    bool Yield();
    std::int32_t ToTwipsX(double pixels) const;
    std::int32_t ToTwipsY(double pixels) const;
    // The toolbox tooltips in the current language; the properties button's is followed by
    // propertiesSuffix.
    void RefreshTooltips(const QString& propertiesSuffix);

    // Lays the panel out with its position caption and a row for every curve of the store that is
    // enabled and visible, in the graph's colours; no values yet.
    template <class Store>
    CursorPanelLayout ArrangeCursorPanel(const Store& store, const QString& positionCaption,
                                         const CursorPanelLayout::Metrics& metrics)
    {
        std::vector<CursorPanelLayout::ShownCurve> shown;
        std::vector<GraphCursorPanel::RowLook> looks;
        for (int c = 0; c < Store::NumberOfCurves; ++c) {
            const auto& curve = store.Curve(c);
            if (!curve.Visible || !curve.Enabled)
                continue;
            const QString caption = curve.Caption + QLatin1Char(':');
            shown.push_back({c, caption});
            looks.push_back({caption, ToQColor(curve.Color)});
        }
        return ArrangeCursorPanel(positionCaption, shown, looks, metrics, store.Settings().GridColor,
                                  store.Settings().GraphBackColor);
    }
    CursorPanelLayout ArrangeCursorPanel(const QString& positionCaption,
                                         const std::vector<CursorPanelLayout::ShownCurve>& shown,
                                         const std::vector<GraphCursorPanel::RowLook>& looks,
                                         const CursorPanelLayout::Metrics& metrics, GraphColour captionColour,
                                         GraphColour background);
    // Shows the panel at its place (pixels) and unrolls it from nothing to `heightTwips` in
    // steps; rolls it up from its height to nothing. False when the graph was destroyed meanwhile.
    bool UnrollPanel(QPoint topLeft, int width, int heightTwips);
    bool RollUpPanel();

    // The press a click or double click reports (twips), and the cursor the reports carry.
    virtual QPoint LastPress() const = 0;
    virtual std::pair<std::int16_t, std::int16_t> CursorReport() const = 0;
    void RaiseMouseClick(std::int32_t x, std::int32_t y);
    // A press on the graph's own surface begins a click.
    void SetPressOnSurface() { m_pressOnSurface = true; }

    // The cursor button; an arrow key (true when it was the graph's); Enter in the position box.
    virtual void ToggleCursorPanel() = 0;
    virtual bool HandleKey(int key) = 0;
    virtual void PositionTyped() = 0;

    // The mark of the keyboard focus over the whole graph while the graph holds the focus (a
    // keyboard user lands on the graph of a window that shows nothing else to work on): the plain
    // frame of every control, chosen against the graph's background. It stands over the picture, never in it: exports
    // and prints show the graph alone. QWidget repaints a focusable control whenever its focus comes or goes, so the
    // mark follows the focus with no handler of its own.
    void DrawFocusMarkOver(QPainter& painter, GraphColour background) const;

    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    const LanguageTexts& m_texts;
    ToolboxStrip* m_toolbox;
    GraphCursorPanel* m_panel;
    QMenu* m_menu;

private:
    void ToolboxClicked(ToolboxButton button, QPoint menuPlace);

    mutable std::unique_ptr<FontTextMeasure> m_labelMeasure;

    GraphHost m_host;
    std::unique_ptr<StandaloneGraphHost> m_standaloneHost;
    bool m_pressOnSurface = false;
};
