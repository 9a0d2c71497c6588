// The interactive side of the Bode graph: the cursor panel and line, the toolbox, the popup menu,
// mouse presses, drags and the arrow keys.
#include "base/LanguageTexts.h"
#include "base/NumberText.h"
#include "base/RoundEven.h"
#include "base/Variant.h"
#include "engine/NumericHelpers.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/common/painting/CursorLine.h"
#include "graphs/common/painting/FontTextMeasure.h"
#include "graphs/common/painting/GraphCursorPanel.h"
#include "graphs/common/painting/ToolboxStrip.h"
#include "platform/ModalPresenter.h"
#include "widgets/QtColour.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <optional>

namespace {
// The values index m_menuActions, and BuildMenu adds the actions in this same order, so a new
// entry placed here also takes that place in the menu.
enum MenuEntry { ClearHistoryEntry, CopyImageEntry, SaveImageEntry, PropertiesEntry };
}

// Gives the cursor's point index and the first curve's value there, both narrowed to 16 bits.
std::pair<std::int16_t, std::int16_t> BodeGraph::CursorReport() const
{
    return {static_cast<std::int16_t>(m_store.CursorX()), static_cast<std::int16_t>(m_store.CursorY(0))};
}

// Adds the actions with empty texts and connects them; ShowGraphMenu fills the texts in at each
// opening. Each run adds a further set of actions to the menu, so it belongs to the setting up of
// the graph.
void BodeGraph::BuildMenu()
{
    m_menu->setTitle(QStringLiteral("Grafico"));
    for (std::size_t entry = 0; entry < m_menuActions.size(); ++entry)
        m_menuActions[entry] = m_menu->addAction(QString());
    // Like the other handlers, this one clears m_popupMenuOpen before it acts, since
    // mousePressEvent ignores left presses while the flag is set.
    connect(m_menuActions[ClearHistoryEntry], &QAction::triggered, this, [this] {
        m_popupMenuOpen = false;
        ClearHistory();
    });
    connect(m_menuActions[CopyImageEntry], &QAction::triggered, this, [this] {
        m_popupMenuOpen = false;
        CopyImageToClipboard(800, 480);
    });
    connect(m_menuActions[SaveImageEntry], &QAction::triggered, this, [this] {
        m_popupMenuOpen = false;
        QString name;
        SaveImage(name);
    });
    connect(m_menuActions[PropertiesEntry], &QAction::triggered, this, [this] {
        m_popupMenuOpen = false;
        ShowProperties();
    });
}

void BodeGraph::ClearHistory() { m_store.ClearHistory(); }

void BodeGraph::ToggleCursorPanel()
{
    // The flag is flipped first and alone decides the direction, whatever state the panel is in.
    m_cursorActive = !m_cursorActive;
    if (m_cursorActive) {
        ShowCursorPanel();
        MoveCursor(m_store.CursorX());
    } else {
        HideCursorPanel();
    }
}

// Opens the panel at no height and lets UnrollPanel bring it to the height of the layout, then
// puts the cursor on its stored point. A false from Yield or UnrollPanel ends the opening at that
// step, with m_cursorActive already set.
void BodeGraph::ShowCursorPanel()
{
    const QString frequencyCaption = m_texts.LanguageString(198) + QLatin1Char(':');
    const CursorPanelLayout layout = ArrangeCursorPanel(m_store, frequencyCaption, BodePanelMetrics());
    m_cursorActive = true;
    const TwipsScale twips = Twips();
    const QSize full = m_panel->FullSize();
    m_panel->resize(full.width(), 0);
    if (!Yield())
        return;

    // The panel unrolls from the top right corner of the plot.
    const int left = twips.RoundToPixelsX(m_view.GraphX2() - layout.Width + twips.TwipsPerPixelX);
    const int top = twips.RoundToPixelsY(m_view.GraphY1());
    if (!UnrollPanel({left, top}, full.width(), layout.Height))
        return;
    // Line and read-outs come last, once the panel stands at its full height.
    MoveCursor(m_store.CursorX());
}

void BodeGraph::HideCursorPanel()
{
    m_cursorActive = false;
    // The roll-up runs only for a visible panel and not after a right press, when the panel goes
    // at once. If RollUpPanel returns false, the line, the panel and the toolbox are left as they
    // are.
    if (!m_rightButtonPressed && !m_panel->isHidden() && !RollUpPanel())
        return;
    m_cursorLine->hide();
    m_panel->hide();
    m_toolbox->setVisible(m_store.ToolBox());
    Yield();
}

// The one way the cursor moves: presses, drags, keys and typed positions all come through here, so
// that line, stored index, position box and curve values change together. An index outside the
// frequency grid changes nothing.
void BodeGraph::MoveCursor(int index)
{
    if (index < 0 || index > FrequencyGrid::LastPoint)
        return;
    const TwipsScale twips = Twips();
    // A point outside the drawn range stands where the axis puts it, kept inside the plot.
    const std::int32_t x = std::clamp(m_view.AxisX(m_store, index), m_view.GraphX1(), m_view.GraphX2());
    m_cursorLine->SetColour(ToQColor(m_store.CursorColor()));
    m_cursorLine->Place(twips.RoundToPixelsX(x), twips.RoundToPixelsY(m_view.GraphY1()),
                        twips.RoundToPixelsY(m_view.GraphY2()));
    m_cursorLine->stackUnder(m_panel); // the read-out panel covers the plot, the line with it
    m_store.SetCursorX(index);
    // The box stands for the point's own frequency behind its one decimal: Enter with the text as
    // it is keeps the cursor on the point.
    const float frequency = m_store.Frequency(index);
    m_panel->PositionBox().ShowValue(FormatDecimals(static_cast<double>(frequency), 1) + QStringLiteral(" Hz"),
                                     frequency);
    // Only curves with a row on the panel are read out, each at the same index as the cursor.
    for (const CursorPanelLayout::Row& row : m_panel->Layout().Rows) {
        const BodeCurve& curve = m_store.Curve(row.Curve);
        const float value = curve.Values[static_cast<std::size_t>(index)];
        m_panel->SetValueText(row.Curve, FormatDecimals(Variant::Single(value), 2) + QLatin1Char(' ') + curve.UDM);
    }
}

// Finds the last point of the pen range that does not lie to the right of x, which is not the
// nearest one: with points 5, 6 and 7 at 100, 200 and 300, an x of 290 gives 6. Left of the first
// point gives PenDownIndex, right of the last PenUpIndex.
int BodeGraph::PointIndexAtX(std::int32_t x) const
{
    const BodeGraphSettings& s = m_store.Settings();
    const BodeView::PointTable& pointX = m_view.PointX(m_store);
    int result = s.PenDownIndex;
    for (int i = s.PenDownIndex; i <= s.PenUpIndex; ++i) {
        // Stopping here relies on positions that rise with the index.
        if (pointX.at(static_cast<std::size_t>(i)) > x)
            break;
        result = i;
    }
    return result;
}

// Closes the cursor panel, then sets the texts anew so that the menu follows the current language.
void BodeGraph::ShowGraphMenu(QPoint globalPosition)
{
    HideCursorPanel();
    m_menuActions[ClearHistoryEntry]->setText(m_texts.LanguageString(201));
    m_menuActions[CopyImageEntry]->setText(m_texts.LanguageString(202) + QLatin1Char(' ') + m_texts.LanguageString(203)
                                           + QLatin1Char(' ') + m_texts.LanguageString(246));
    m_menuActions[SaveImageEntry]->setText(m_texts.LanguageString(3) + QStringLiteral("..."));
    m_menuActions[PropertiesEntry]->setText(m_texts.LanguageString(205) + QStringLiteral("..."));
    m_popupMenuOpen = true;
    ActiveHost().modal->PopUp(*m_menu, globalPosition);
}

void BodeGraph::mousePressEvent(QMouseEvent* event)
{
    m_mouseX = ToTwipsX(event->position().x());
    m_mouseY = ToTwipsY(event->position().y());
    SetPressOnSurface();
    if (event->button() == Qt::RightButton) {
        // Set before ShowGraphMenu, because HideCursorPanel reads it there to skip the roll-up.
        m_rightButtonPressed = true;
        m_popupMenuOpen = true;
        ShowGraphMenu(event->globalPosition().toPoint());
        return;
    }
    m_rightButtonPressed = false;
    if (event->button() != Qt::LeftButton || m_popupMenuOpen)
        return;
    setFocus(Qt::MouseFocusReason);
    // The press that opens the panel leaves the cursor on its stored point; presses with the panel
    // open move it to the mouse.
    if (m_panel->isHidden())
        ShowCursorPanel();
    else
        MoveCursor(PointIndexAtX(m_mouseX));
    RaiseMouseClick(m_mouseX, m_mouseY);
}

void BodeGraph::mouseMoveEvent(QMouseEvent* event)
{
    // Only the left button held alone drags the cursor. After a menu closed without a choice, the
    // first move clears the flag and does nothing else, and presses work again.
    if (event->buttons() != Qt::LeftButton || m_popupMenuOpen) {
        m_popupMenuOpen = false;
        return;
    }
    const std::int32_t x = ToTwipsX(event->position().x());
    MoveCursor(PointIndexAtX(x));
    RaiseMouseClick(x, ToTwipsY(event->position().y()));
}

// Returns whether the key was used. Without an active cursor no key is.
bool BodeGraph::HandleKey(int key)
{
    if (!m_cursorActive)
        return false;
    const BodeGraphSettings& s = m_store.Settings();
    const int cursor = m_store.CursorX();
    if (key == Qt::Key_Left || key == Qt::Key_Down) {
        // At the end of the pen range the cursor stays, but the key still counts as used.
        if (cursor > s.PenDownIndex)
            MoveCursor(cursor - 1);
        return true;
    }
    if (key == Qt::Key_Right || key == Qt::Key_Up) {
        if (cursor < s.PenUpIndex)
            MoveCursor(cursor + 1);
        return true;
    }
    return false;
}

// Turns the typed frequency into a grid index; MoveCursor then rewrites the box with that point's
// own frequency.
void BodeGraph::PositionTyped()
{
    // A text the box's check does not take moves the cursor nowhere.
    const std::optional<float> frequency = m_panel->PositionBox().TypedPosition();
    if (!frequency)
        return;
    // Above the last grid frequency the search finds no point: the cursor goes to the last one.
    MoveCursor(std::min(m_store.SearchCursorFrequency(*frequency), FrequencyGrid::LastPoint));
}
