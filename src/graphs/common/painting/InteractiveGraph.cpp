/*
 * Handles the input and the cursor panel of a graph widget, leaving what each action means to
 * functions such as HandleKey, ShowProperties and CursorReport. Toolbox clicks are dispatched by
 * button, while keys reach HandleKey first, whether the graph or one of its filtered child
 * controls has the focus. Mouse clicks become signals that carry the cursor's report. The panel is
 * laid out by ArrangeCursorPanel and then rolled open or shut in steps that let events run, so the
 * graph can be destroyed midway and callers must heed the returned false.
 */
#include "graphs/common/painting/InteractiveGraph.h"

#include "base/LanguageTexts.h"
#include "base/RoundEven.h"
#include "graphs/common/CursorPanelLayout.h"
#include "graphs/common/painting/FontTextMeasure.h"
#include "graphs/common/painting/GraphCursorPanel.h"
#include "graphs/common/painting/StandaloneGraphHost.h"
#include "graphs/common/painting/ToolboxStrip.h"
#include "widgets/FocusMark.h"
#include "widgets/UncoveredPart.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

InteractiveGraph::InteractiveGraph(const LanguageTexts& texts, QWidget* parent)
    : QWidget(parent),
      m_texts(texts),
      m_toolbox(new ToolboxStrip(this)),
      m_panel(new GraphCursorPanel(this)),
      m_menu(new QMenu(this))
{
    // Qt does not clear the background before painting, so the paint code has to cover the whole
    // area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true); // a move without a button clears a dismissed menu's hold on presses
    // Tab reaches the graph as a click does: its arrow keys move the cursor, and a window may land
    // the keyboard on it.
    setFocusPolicy(Qt::StrongFocus);
    const TwipsScale twips = Twips();
    m_toolbox->LayOut(twips.TwipsPerPixelX, twips.TwipsPerPixelY);
    connect(m_toolbox, &ToolboxStrip::Clicked, this, &InteractiveGraph::ToolboxClicked);
    connect(m_panel, &GraphCursorPanel::HandleClicked, this, [this] { HideCursorPanel(); });
    m_panel->installEventFilter(this);
    // A filter on the panel does not see keys sent to the box inside it, so the box needs its own.
    m_panel->PositionBox().installEventFilter(this);
    m_toolbox->installEventFilter(this);
}

InteractiveGraph::~InteractiveGraph() = default;

void InteractiveGraph::SetHost(const GraphHost& host) { m_host = host; }

GraphHost& InteractiveGraph::ActiveHost()
{
    // Completion happens on first use: the missing services are filled in and the result is
    // stored, so later calls return at once. A new partial host from SetHost is completed again
    // with the same standalone host.
    if (!m_host.Complete()) {
        if (!m_standaloneHost)
            m_standaloneHost = std::make_unique<StandaloneGraphHost>();
        m_host = m_standaloneHost->CompleteHost(m_host);
    }
    return m_host;
}

TwipsScale InteractiveGraph::Twips() const { return TwipsScale::FromDpi(logicalDpiX(), logicalDpiY()); }

const TextMeasure& InteractiveGraph::LabelMeasure(const QFont& font) const
{
    const TwipsScale twips = Twips();
    // One measure is cached and rebuilt when the font or the scale changes. The returned reference
    // is therefore good only until a call with another font or scale.
    if (!m_labelMeasure || !m_labelMeasure->Measures(font, twips))
        m_labelMeasure = std::make_unique<FontTextMeasure>(font, twips);
    return *m_labelMeasure;
}

// Halves go to the even number: at 96 dpi a pixel is 15 twips, so 0.5 pixels is 7.5 and gives 8,
// while 1.5 pixels is 22.5 and gives 22.
std::int32_t InteractiveGraph::ToTwipsX(double pixels) const { return RoundEven(Twips().ToTwipsX(pixels)); }

std::int32_t InteractiveGraph::ToTwipsY(double pixels) const { return RoundEven(Twips().ToTwipsY(pixels)); }

bool InteractiveGraph::Yield()
{
    // An event handled here may delete the graph. The guard lives on the stack and turns null
    // then; after false the caller must return without touching a member.
    const QPointer<InteractiveGraph> guard(this);
    QCoreApplication::processEvents();
    return !guard.isNull();
}

void InteractiveGraph::RefreshTooltips(const QString& propertiesSuffix)
{
    RefreshToolboxTooltips(m_texts, propertiesSuffix);
    m_toolbox->SetTooltips({ToolboxTooltip(CursorButton), ToolboxTooltip(PropertiesButton),
                            ToolboxTooltip(RefreshButton), ToolboxTooltip(MenuButton)});
}

// isHidden tells the panel's own state, so a panel that was shown counts as visible even while the
// graph's window is not on the screen.
bool InteractiveGraph::CursorVisible() const { return !m_panel->isHidden(); }

void InteractiveGraph::SetCursorVisible(bool visible)
{
    if (visible)
        ShowCursorPanel();
    else
        HideCursorPanel();
}

void InteractiveGraph::ToolboxClicked(ToolboxButton button, QPoint menuPlace)
{
    switch (button) {
    case RefreshButton:
        ClearHistory();
        break;
    case PropertiesButton:
        ShowProperties();
        break;
    case CursorButton:
        ToggleCursorPanel();
        break;
    case MenuButton:
        ShowGraphMenu(menuPlace);
        break;
    }
}

CursorPanelLayout InteractiveGraph::ArrangeCursorPanel(const QString& positionCaption,
                                                       const std::vector<CursorPanelLayout::ShownCurve>& shown,
                                                       const std::vector<GraphCursorPanel::RowLook>& looks,
                                                       const CursorPanelLayout::Metrics& metrics,
                                                       GraphColour captionColour, GraphColour background)
{
    const TwipsScale twips = Twips();
    const CursorPanelLayout layout = LayOutCursorPanel(FontTextMeasure(font(), twips), positionCaption, shown, metrics);
    // The panel gets the very font the layout was measured with; otherwise its texts would not fit
    // the places computed for them.
    m_panel->setFont(font());
    m_panel->Arrange(layout, twips, positionCaption, ToQColor(captionColour), looks, ToQColor(background),
                     m_texts.LanguageString(133));
    return layout;
}

bool InteractiveGraph::UnrollPanel(QPoint topLeft, int width, int heightTwips)
{
    m_panel->show();
    m_panel->raise();
    const TwipsScale twips = Twips();
    // Each step lets pending events run, so the growing panel is painted, but input can also
    // arrive before the loop ends.
    for (int h = 0; h <= heightTwips; h += CursorPanelLayout::AnimationStep) {
        m_panel->setGeometry(topLeft.x(), topLeft.y(), width, twips.RoundToPixelsY(h));
        if (!Yield())
            return false;
    }
    return true;
}

bool InteractiveGraph::RollUpPanel()
{
    const TwipsScale twips = Twips();
    // Read once before the loop, because every step changes the geometry; position and width stay
    // as they were and only the height shrinks. The panel is not hidden here, so that is left to
    // the caller.
    const QRect start = m_panel->geometry();
    for (int h = ToTwipsY(start.height()); h >= 0; h -= CursorPanelLayout::AnimationStep) {
        m_panel->setGeometry(start.left(), start.top(), start.width(), twips.RoundToPixelsY(h));
        if (!Yield())
            return false;
    }
    return true;
}

void InteractiveGraph::RaiseMouseClick(std::int32_t x, std::int32_t y)
{
    const auto [first, second] = CursorReport();
    emit MouseClick(x, y, first, second);
}

void InteractiveGraph::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs a press that began on the surface and a left release inside the graph;
    // dragging out before letting go cancels it. The signal carries the place of the press, not of
    // the release.
    const bool click = m_pressOnSurface && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_pressOnSurface = false;
    if (click)
        RaiseMouseClick(LastPress().x(), LastPress().y());
}

// Qt sends press, release, double click, release. Clearing the flag keeps the last release from
// raising a second MouseClick after MouseDblClick.
void InteractiveGraph::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is the double click alone.
    m_pressOnSurface = false;
    if (event->button() == Qt::LeftButton) {
        const auto [first, second] = CursorReport();
        emit MouseDblClick(LastPress().x(), LastPress().y(), first, second);
    }
}

void InteractiveGraph::keyPressEvent(QKeyEvent* event)
{
    // A key nobody here wants goes to the base class, which ignores it so that the parent widget
    // can have it.
    if (!HandleKey(event->key()))
        QWidget::keyPressEvent(event);
}

void InteractiveGraph::DrawFocusMarkOver(QPainter& painter, GraphColour background) const
{
    if (!hasFocus())
        return;
    constexpr int kInset = 2; // pixels, clear of the picture's own outline
    // Round the part of the graph that shows, where a group laid over its corner covers an edge.
    DrawFocusFrame(painter, UncoveredPart(*this, rect()).adjusted(kInset, kInset, -kInset, -kInset),
                   ToQColor(background));
}

bool InteractiveGraph::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // The graph sees every key of its child controls first.
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Returning true keeps the key from the child. Enter in the position box counts as a typed
    // position only if HandleKey declined it. A declined key that the child ignores as well
    // travels up to keyPressEvent, so HandleKey can be asked twice for one press.
    if (HandleKey(key))
        return true;
    if (watched == &m_panel->PositionBox() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        PositionTyped();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
