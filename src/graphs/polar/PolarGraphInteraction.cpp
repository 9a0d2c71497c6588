// The interactive side of the polar graph: the cursor panel and line, the toolbox, the popup menu,
// mouse presses, drags and the arrow keys.
#include "base/LanguageTexts.h"
#include "base/RoundEven.h"
#include "graphs/common/CursorPanelLayout.h"
#include "graphs/common/painting/AlphaBlendRect.h"
#include "graphs/common/painting/FontTextMeasure.h"
#include "graphs/common/painting/GraphCursorPanel.h"
#include "graphs/common/painting/ToolboxStrip.h"
#include "graphs/polar/PolarGraph.h"
#include "graphs/polar/store/PolarCursor.h"
#include "graphs/polar/store/PolarPlot.h"
#include "platform/ModalPresenter.h"
#include "widgets/QtColour.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <optional>

namespace {
// The values index m_menuActions and give the order in the menu, since BuildMenu adds the actions
// from slot 0 upwards. A new entry needs the array in the header one longer.
enum MenuEntry { ClearHistoryEntry, CopyImageEntry, CopyCurvesEntry, SaveImageEntry, PropertiesEntry };
constexpr int BackdropOpacity = 30; // percent of the diagram over the plot colour
}

void PolarGraph::BuildMenu()
{
    // The actions start without a text; ShowGraphMenu writes the texts at each opening, so they
    // follow the current language.
    for (QAction*& action : m_menuActions)
        action = m_menu->addAction(QString());
    const auto entry = [this](MenuEntry e, auto run) {
        connect(m_menuActions[e], &QAction::triggered, this, [this, run] {
            // Cleared before the entry runs, so that the next left press on the graph counts
            // again. A menu closed without a choice leaves the flag to mouseMoveEvent.
            m_popupPending = false;
            run();
        });
    };
    entry(ClearHistoryEntry, [this] { ClearHistory(); });
    entry(CopyImageEntry, [this] { CopyImageToClipboard(640, 800); });
    entry(CopyCurvesEntry, [this] { CopyCurves(); });
    entry(SaveImageEntry, [this] {
        QString name;
        SaveImage(name);
    });
    entry(PropertiesEntry, [this] { ShowProperties(); });
}

void PolarGraph::ClearHistory() { m_store.ClearHistory(); }

void PolarGraph::ToggleCursorPanel()
{
    // The flag decides, not whether the panel is hidden: it is already set while the panel is
    // still opening, so a toggle in that time closes it.
    m_cursorPanelShown = !m_cursorPanelShown;
    if (!m_cursorPanelShown) {
        HideCursorPanel();
        return;
    }
    ShowCursorPanel();
    SetCursorAngle(m_store.CursorAngle());
}

QPoint PolarGraph::PanelTopLeft(int panelWidth) const
{
    const QRect toolbox = m_toolbox->geometry();
    // QRect's right() is the last pixel inside, hence the + 1 to line up the right edges: a
    // toolbox at 500, 90 wide, has right() 589, and a panel 150 wide starts at 440 and ends at 589
    // too. bottom() is likewise the last row, so the panel's top row lies on it.
    return {toolbox.right() + 1 - panelWidth, toolbox.bottom()};
}

QImage PolarGraph::CursorPanelBackdrop(QSize inner) const
{
    // What lies under the inside of the unrolled panel (inside its one-pixel frame), at 30 % over
    // the plot colour.
    QImage backdrop(inner, QImage::Format_RGB32);
    backdrop.fill(ToQColor(m_store.GraphBackColor()));
    const TwipsScale twips = Twips();
    // The inside is two pixels narrower than the panel: for an inside of 148 the place is worked
    // out for 150, then moved one pixel in from the frame both ways.
    const QPoint at = PanelTopLeft(inner.width() + 2) + QPoint(1, 1);
    AlphaBlendRect(m_picture, twips.ToTwipsX(at.x()), twips.ToTwipsY(at.y()), twips.ToTwipsX(inner.width()),
                   twips.ToTwipsY(inner.height()), backdrop, 0, 0, 0, 0, BackdropOpacity, twips);
    return backdrop;
}

void PolarGraph::ShowCursorPanel()
{
    const QString angleCaption = m_texts.LanguageString(155) + QLatin1Char(':');
    const CursorPanelLayout layout = ArrangeCursorPanel(m_store, angleCaption, PolarPanelMetrics());
    // Set before the first step that can end the opening early, so CursorPanelShown is true from
    // the start.
    m_cursorPanelShown = true;
    const TwipsScale twips = Twips();
    const QSize full(twips.RoundToPixelsX(layout.Width), twips.RoundToPixelsY(layout.Height));
    m_panel->resize(full.width(), 0);
    if (!Yield())
        return;
    m_panel->SetBackdrop(CursorPanelBackdrop(full - QSize(2, 2)));
    // The width goes in as pixels, the height as the layout's twips. The cursor line shows only
    // after the panel has unrolled in full.
    if (!UnrollPanel(PanelTopLeft(full.width()), full.width(), layout.Height))
        return;
    SetCursorAngle(m_store.CursorAngle());
    // The keyboard comes to the graph, whose arrow keys move the cursor; on the toolbox's cursor
    // button, which opened the panel by keys, it is in the graph already and stays to close it.
    if (!m_toolbox->hasFocus())
        setFocus(Qt::OtherFocusReason);
}

void PolarGraph::HideCursorPanel()
{
    // Both flags fall before the panel rolls up, so the line goes at the next paint and the graph
    // counts as closed even if the rolling up is broken off.
    m_cursorPanelShown = false;
    m_cursorLineVisible = false;
    update();
    // After a right press the panel disappears at once, without rolling up, so the menu need not
    // wait. A roll-up that returns false ends the method here, without the hiding below.
    if (!m_rightButtonPressed && !m_panel->isHidden() && !RollUpPanel())
        return;
    m_panel->hide();
    m_toolbox->show();
}

std::int16_t PolarGraph::AngleFromMouse(std::int32_t x, std::int32_t y) const
{
    // The leading :: is needed: inside the class this method's own name hides the free function
    // that takes the settings.
    return ::AngleFromMouse(m_store.Settings(), x, y);
}

QLineF PolarGraph::CursorLinePixels() const
{
    const TwipsScale twips = Twips();
    return {twips.ToPixelsX(m_cursorLine.x1()), twips.ToPixelsY(m_cursorLine.y1()), twips.ToPixelsX(m_cursorLine.x2()),
            twips.ToPixelsY(m_cursorLine.y2())};
}

void PolarGraph::SetCursorAngle(int angle)
{
    PolarGraphSettings& s = m_store.Settings();
    // Brought into the span first, so that the line, the stored angle, the position box and the
    // curve values all show the same degree. The line is worked out from the plot as last laid
    // out; PaintCurves therefore calls this again after a repaint while the panel is not hidden.
    angle = ClampCursorAngle(s, angle);
    const PolarPlot plot = PolarPlot::Of(s);
    const auto a = static_cast<float>(angle);
    m_cursorLine = QLineF(plot.CenterX, plot.CenterY, plot.PolarToX(plot.Radius, a), plot.PolarToY(plot.Radius, a));
    m_cursorLineVisible = true;
    update();
    s.CursorAngle = a;
    m_panel->PositionBox().setText(CursorAngleText(angle));
    for (const CursorPanelLayout::Row& row : m_panel->Layout().Rows) {
        const float value = PolarCurveStore::ValueAt(m_store.Curve(row.Curve), angle);
        m_panel->SetValueText(row.Curve, CursorValueText(value, s.UDM));
    }
}

void PolarGraph::ShowGraphMenu(QPoint globalPosition)
{
    HideCursorPanel();
    const auto text = [this](int index) { return m_texts.LanguageString(index); };
    const QString blank(QLatin1Char(' '));
    m_menuActions[ClearHistoryEntry]->setText(text(201));
    m_menuActions[CopyImageEntry]->setText(text(202) + blank + text(203) + blank + text(246));
    m_menuActions[CopyCurvesEntry]->setText(text(202) + blank + text(204) + blank + text(246));
    m_menuActions[SaveImageEntry]->setText(text(3) + QStringLiteral("..."));
    m_menuActions[PropertiesEntry]->setText(text(205) + QStringLiteral("..."));
    // Read at each opening, so a change of the setting takes effect the next time the menu opens.
    const bool copyCurves = m_store.Settings().EnableCurvesCopy;
    m_menuActions[CopyCurvesEntry]->setVisible(copyCurves);
    m_menuActions[CopyCurvesEntry]->setEnabled(copyCurves);
    ActiveHost().modal->PopUp(*m_menu, globalPosition);
}

std::pair<std::int16_t, std::int16_t> PolarGraph::CursorReport() const
{
    // SetCursorAngle stores whole degrees, so the cast loses nothing of an angle set there.
    return {static_cast<std::int16_t>(m_store.CursorR()), static_cast<std::int16_t>(m_store.CursorAngle())};
}

void PolarGraph::PressAt(std::int32_t x, std::int32_t y)
{
    // The cursor moves before the click is raised, so a host that asks for the angle in its
    // handler gets the new one.
    SetCursorAngle(AngleFromMouse(x, y));
    RaiseMouseClick(x, y);
}

void PolarGraph::mousePressEvent(QMouseEvent* event)
{
    PolarGraphSettings& s = m_store.Settings();
    // Kept in twips for every button, before any of the returns below, because LastPress reports
    // it.
    s.MouseX = ToTwipsX(event->position().x());
    s.MouseY = ToTwipsY(event->position().y());
    SetPressOnSurface();
    if (event->button() == Qt::RightButton) {
        // Both flags must stand before the menu opens: HideCursorPanel reads the first to skip the
        // roll-up, and a chosen entry clears the second.
        m_rightButtonPressed = true;
        m_popupPending = true;
        ShowGraphMenu(event->globalPosition().toPoint());
        return;
    }
    m_rightButtonPressed = false;
    if (event->button() != Qt::LeftButton || m_popupPending)
        return;
    // The press that opens the panel does no more than that: it neither moves the cursor to the
    // mouse nor raises a click.
    if (m_panel->isHidden()) {
        ShowCursorPanel();
        return;
    }
    PressAt(s.MouseX, s.MouseY);
}

void PolarGraph::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging needs the left button alone. The first move after a menu only clears the pending
    // flag, even with the left button down; the cursor follows from the next move on.
    if (event->buttons() != Qt::LeftButton || m_popupPending) {
        m_popupPending = false;
        return;
    }
    PressAt(ToTwipsX(event->position().x()), ToTwipsY(event->position().y()));
}

bool PolarGraph::HandleKey(int key)
{
    if (!m_cursorPanelShown)
        return false;
    const PolarGraphSettings& s = m_store.Settings();
    float angle = s.CursorAngle;
    if (key == Qt::Key_Left || key == Qt::Key_Down) {
        if (angle > static_cast<float>(s.AngleMin))
            angle -= 1;
    } else if (key == Qt::Key_Right || key == Qt::Key_Up) {
        if (angle < s.AngleMax)
            angle += 1;
    } else {
        return false;
    }
    // At the end of the span the angle stays and nothing is refreshed, yet the key counts as used:
    // with AngleMax 180 and the cursor at 180, Right changes nothing and still returns true.
    if (angle != s.CursorAngle)
        SetCursorAngle(RoundEven(angle));
    return true;
}

void PolarGraph::PositionTyped()
{
    // A text the box's check does not take moves the cursor nowhere; a typed angle goes to the
    // nearest whole degree, halves to even.
    const std::optional<float> angle = m_panel->PositionBox().TypedPosition();
    if (!angle)
        return;
    // 12.5 goes to 12 and 13.5 to 14. SetCursorAngle then writes the angle it took back into the
    // box.
    SetCursorAngle(RoundEven(*angle));
}
