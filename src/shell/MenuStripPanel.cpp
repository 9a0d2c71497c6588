/*
 * Forms the strip at the top of the window: the drawn menu bar, a plate with the project's title,
 * two language flags and a web link. The panel creates the menus and the bar over them, and a
 * MenuChanged from the menus rebuilds the bar and then places the plate and flags between the end
 * of its buttons and the web link. The pictures share one pair of pressed and released flags owned
 * by the panel. A flag and its item in the File menu run the same click code, and SetLanguageFlags
 * keeps the two enabled alike. The title is kept whole and cut anew for each width of the plate.
 */
#include "shell/MenuStripPanel.h"

#include "base/FitTextToWidth.h"
#include "engine/AppState.h"
#include "files/ui/AggiornaMenu.h"
#include "graphs/common/TwipsScale.h"
#include "platform/LinkOpener.h"
#include "shell/CustomMenu.h"
#include "shell/MainMenus.h"
#include "shell/language/clsLanguageSupport.h"
#include "widgets/SharedPictures.h"
#include "widgets/WidgetTwips.h"

#include <QAction>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Sizes are in twips and turned into pixels through kTwips where they are used; the two flag tips
// are numbers of language texts, the same that caption the language items of the File menu.
constexpr int kGapTwips = 240;
constexpr int kPlateWidthTwips = 3810;
constexpr int kPlateHeightTwips = 300;
constexpr int kNameWidthTwips = 3645;
constexpr int kNameHeightTwips = 195;
constexpr int kFlagWidthTwips = 330;
constexpr int kFlagHeightTwips = 195;
constexpr int kWebLinkTwips = 300;
constexpr int kEnglishFlagTip = 161;
constexpr int kItalianFlagTip = 162;

// Painted from back to front, each layer covering part of the one before: white diagonals,
// narrower red ones on them, the white cross, then the red cross. At a height of 20 the white bar
// of the cross runs from 7 to 13 and the red one from 8.4 to 11.6, which leaves a white edge of
// 1.4 on both sides.
void DrawEnglishFlag(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(0x01, 0x21, 0x69));
    const double w = r.width();
    const double h = r.height();
    p.setPen(QPen(Qt::white, h * 0.2));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.setPen(QPen(QColor(0xc8, 0x10, 0x2e), h * 0.08));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.fillRect(QRectF(r.left(), r.top() + h * 0.35, w, h * 0.3), Qt::white);
    p.fillRect(QRectF(r.left() + w * 0.4, r.top(), w * 0.2, h), Qt::white);
    p.fillRect(QRectF(r.left(), r.top() + h * 0.42, w, h * 0.16), QColor(0xc8, 0x10, 0x2e));
    p.fillRect(QRectF(r.left() + w * 0.45, r.top(), w * 0.1, h), QColor(0xc8, 0x10, 0x2e));
}

void DrawItalianFlag(QPainter& p, const QRectF& r)
{
    const double third = r.width() / 3;
    p.fillRect(QRectF(r.left(), r.top(), third, r.height()), QColor(0x00, 0x92, 0x46));
    p.fillRect(QRectF(r.left() + third, r.top(), third, r.height()), Qt::white);
    // The last band takes what is left of the width, so it ends at the right edge whatever the
    // division gave.
    p.fillRect(QRectF(r.left() + 2 * third, r.top(), r.width() - 2 * third, r.height()), QColor(0xce, 0x2b, 0x37));
}

// A globe: a circle with its equator, two parallels and a meridian ellipse.
void DrawWebLink(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for the pen, half of which falls outside the ellipse, and for its
    // smoothed edge.
    const QRectF globe = r.adjusted(1.5, 1.5, -1.5, -1.5);
    p.setBrush(QColor(0x2a, 0x6f, 0xc9));
    p.setPen(QPen(Qt::white, 1.2));
    p.drawEllipse(globe);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(globe.adjusted(globe.width() * 0.3, 0, -globe.width() * 0.3, 0));
    p.drawLine(QPointF(globe.left(), globe.center().y()), QPointF(globe.right(), globe.center().y()));
    // A quarter of the height away from the centre the circle is narrower than at the equator, so
    // these two lines are shortened by 2.5 at each end to stay within it.
    for (const double dy : {-globe.height() * 0.25, globe.height() * 0.25})
        p.drawLine(QPointF(globe.left() + 2.5, globe.center().y() + dy),
                   QPointF(globe.right() - 2.5, globe.center().y() + dy));
}

QPixmap PlatePicture(QSize size)
{
    QPixmap plate(size);
    // A new pixmap has undefined contents. Filled as transparent, its corners outside the rounded
    // path let the strip show through.
    plate.fill(Qt::transparent);
    QPainter p(&plate);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, QColor(0x30, 0x30, 0x30));
    gradient.setColorAt(1, QColor(0x14, 0x14, 0x14));
    QPainterPath path;
    // The half-pixel inset puts the centre of the one-pixel outline on pixel centres, so the whole
    // line lies inside the picture.
    path.addRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 4, 4);
    p.fillPath(path, gradient);
    p.setPen(QColor(0x70, 0x70, 0x70));
    p.drawPath(path);
    return plate;
}

} // namespace

StripPicture::StripPicture(Kind kind, bool& pressed, bool& released, QWidget* parent)
    : QWidget(parent),
      m_kind(kind),
      m_pressed(pressed),
      m_released(released)
{
    setCursor(Qt::PointingHandCursor);
    // The size is set once from the kind: the web link is square, 20 pixels at 15 twips to a
    // pixel, and a flag is 22 by 13.
    const int width = kind == Kind::WebLink ? kWebLinkTwips : kFlagWidthTwips;
    const int height = kind == Kind::WebLink ? kWebLinkTwips : kFlagHeightTwips;
    resize(kTwips.RoundToPixelsX(width), kTwips.RoundToPixelsY(height));
}

void StripPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRectF r = rect();
    switch (m_kind) {
    case Kind::EnglishFlag:
        DrawEnglishFlag(p, r);
        break;
    case Kind::ItalianFlag:
        DrawItalianFlag(p, r);
        break;
    case Kind::WebLink:
        DrawWebLink(p, r);
        break;
    }
    if (m_kind != Kind::WebLink && !isEnabled())
        p.fillRect(rect(), QColor(0x46, 0x46, 0x46, 140)); // the flag of the language shown
}

void StripPicture::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    // A second button pressed while the first is held must not shift the picture again, as the
    // release moves it back only once.
    if (m_pressed)
        return;
    m_pressed = true;
    m_released = false;
    move(pos() + QPoint(1, 1));
}

void StripPicture::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // Undone before Clicked is sent, because a handler may place the pictures anew and a later
    // shift would leave this one a pixel off. When a second button is let go, the picture has
    // already moved back and stays.
    if (!m_released) {
        m_pressed = false;
        m_released = true;
        move(pos() - QPoint(1, 1));
    }
    // Letting go outside the picture cancels the click. The position is relative to the picture
    // and was fixed when the event was sent, so the move above does not alter it.
    if (rect().contains(event->position().toPoint()))
        emit Clicked();
}

// The bar is built from the menus, and the plate, name and pictures are its children, so the menus
// must exist before the bar and the bar before the rest. Members are initialised in the order in
// which the class declares them, not in the order of this list.
MenuStripPanel::MenuStripPanel(MenuStripServices services, QWidget* parent)
    : QWidget(parent),
      m_s(services),
      m_menus(new MainMenus(this)),
      m_bar(new CustomMenu(QList<QMenu*>(m_menus->mnuMenu.begin(), m_menus->mnuMenu.end()), m_s.state.BusyPointer,
                           m_s.modal, this)),
      m_plate(new QLabel(m_bar)),
      m_name(new QLabel(m_bar)),
      m_webLink(new StripPicture(StripPicture::Kind::WebLink, m_pressed, m_released, m_bar))
{
    setObjectName(QStringLiteral("picMenu"));
    // The printers are counted again whenever the File menu opens: one installed meanwhile makes
    // the print command available.
    connect(m_menus->mnuMenu[0], &QMenu::aboutToShow, this, &MenuStripPanel::AggiornaMenu);
    setFixedHeight(kTwips.RoundToPixelsY(HeightTwips));
    setMouseTracking(true);
    m_plate->setObjectName(QStringLiteral("imgNomeProgetto"));
    m_plate->resize(kTwips.RoundToPixelsX(kPlateWidthTwips), kTwips.RoundToPixelsY(kPlateHeightTwips));
    m_plate->setPixmap(PlatePicture(m_plate->size()));
    // The picture is drawn once at the designed width and stretched to the label, so a narrowed
    // plate needs no new picture.
    m_plate->setScaledContents(true);
    m_name->setObjectName(QStringLiteral("lblNomeProgetto"));
    m_name->resize(kTwips.RoundToPixelsX(kNameWidthTwips), kTwips.RoundToPixelsY(kNameHeightTwips));
    m_name->setAlignment(Qt::AlignCenter);
    m_name->setAttribute(Qt::WA_TranslucentBackground);
    SetPaletteColour(m_name, QPalette::WindowText, Qt::white);
    m_webLink->setObjectName(QStringLiteral("imgWebLink"));
    connect(m_webLink, &StripPicture::Clicked, this, &MenuStripPanel::imgWebLink_Click);
    // The index means the same everywhere: 0 English and 1 Italian in m_flags, in mnuFileLanguage
    // and in FlagClicked.
    for (int k = 0; k < 2; ++k) {
        auto* flag = new StripPicture(k == 0 ? StripPicture::Kind::EnglishFlag : StripPicture::Kind::ItalianFlag,
                                      m_pressed, m_released, m_bar);
        flag->setObjectName(QStringLiteral("picFlag%1").arg(k));
        flag->setEnabled(false); // until the language is set
        const auto click = [this, k] {
            // Asked when the click is handled: the call from the menu item is queued, and the flag
            // may have been disabled since the item was chosen.
            if (m_flags[static_cast<std::size_t>(k)]->isEnabled())
                emit FlagClicked(k);
        };
        connect(flag, &StripPicture::Clicked, this, click);
        // The item does what the flag's click does, once its menu has closed: the switch rebuilds
        // the bar whose menu is still on its way out.
        connect(m_menus->mnuFileLanguage[static_cast<std::size_t>(k)], &QAction::triggered, this, click,
                Qt::QueuedConnection);
        m_flags[static_cast<std::size_t>(k)] = flag;
    }
    connect(m_menus->mnuHelpWebSite, &QAction::triggered, this, &MenuStripPanel::imgWebLink_Click);
    // The bar is rebuilt whenever a menu changes, so that a menu enabled or disabled after the
    // last build shows or hides its button at once and the plate never lies under a button.
    connect(m_menus, &MainMenus::MenuChanged, this, [this] { InitializeMenuBar(); });
    connect(m_bar, &CustomMenu::MouseMove, this, [this] { m_bar->Refresh(); });
    // The buttons' end moves with the bar's width too (a bar narrower than its buttons keeps it).
    connect(m_bar, &CustomMenu::Placed, this, &MenuStripPanel::PlaceNamePlateAndFlags);
}

void MenuStripPanel::SetWebPages(const QString* italian, const QString* english)
{
    // Only the pointers are kept, so the strings must outlive the panel; their contents are read
    // when the link is opened.
    m_webIta = italian;
    m_webEng = english;
}

void MenuStripPanel::WatchHover(QWidget* surface)
{
    // Without tracking, a widget gets mouse moves only while a button is held. The filter then
    // refreshes the bar when the pointer has left it for the surface.
    surface->setMouseTracking(true);
    surface->installEventFilter(this);
}

bool MenuStripPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove)
        m_bar->Refresh();
    // The base filter lets the event pass, so the watched surface still gets its mouse moves.
    return QWidget::eventFilter(watched, event);
}

void MenuStripPanel::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    m_bar->Refresh();
}

void MenuStripPanel::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), SharedPictures::AccentColour()); }

void MenuStripPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The web link first: the plate and the flags are placed up to it.
    m_webLink->move(width() - m_webLink->width() - kTwips.RoundToPixelsX(kGapTwips),
                    (m_bar->height() - m_webLink->height()) / 2);
    m_bar->setGeometry(0, 0, width(), m_bar->height());
    PlaceNamePlateAndFlags();
}

void MenuStripPanel::SetViewMenuEnabled(bool enabled) { m_menus->SetViewMenuEnabled(enabled); }

void MenuStripPanel::InizializzaCaptions()
{
    // New titles send MenuChanged, which rebuilds the bar, so no rebuild is asked for here.
    m_menus->InizializzaCaptions(m_s.language);
    m_flags[0]->setToolTip(m_s.language.LanguageString(kEnglishFlagTip));
    m_flags[1]->setToolTip(m_s.language.LanguageString(kItalianFlagTip));
}

void MenuStripPanel::InitializeMenuBar()
{
    // Must come before the placing, which starts from the end of the rebuilt buttons.
    m_bar->Initialize();
    PlaceNamePlateAndFlags();
}

void MenuStripPanel::SetMenuBarBackGround(int background) { m_bar->SetBackGround(background); }

void MenuStripPanel::SetHelpEnabled(bool enabled) { m_menus->SetHelpEnabled(enabled); }

void MenuStripPanel::PlaceNamePlateAndFlags()
{
    const int barHeight = m_bar->height();
    const int gap = kTwips.RoundToPixelsX(kGapTwips);
    // Everything placed here is a child of the bar, so positions count from the bar's left edge.
    // The origin is in twips, so the gap is added in twips and the sum is rounded once.
    const int plateLeft = kTwips.RoundToPixelsX(m_bar->ControlLeftOrigin() + kGapTwips);
    // The flags are the only way to the other language: in a strip too narrow for the plate at its
    // designed width the plate narrows, its title showing its beginning, so that the flags stay
    // whole before the web link.
    const int flagsWidth = gap + m_flags[0]->width() + gap + m_flags[1]->width() + gap;
    // At 15 twips to a pixel the gaps and flags take 92 and the full plate 254. With the plate
    // starting at 400, a web link at 900 leaves 408, cut to 254; a link at 600 leaves 108, and the
    // second flag then ends at 584, one gap before the link. A negative rest becomes 0.
    const int plateWidth = std::clamp(m_webLink->x() - flagsWidth - plateLeft, 0,
                                      kTwips.RoundToPixelsX(kPlateWidthTwips));
    // The part of the plate not covered by the name, 11 pixels at 15 twips to a pixel. A plate no
    // wider than that has no room for any text and is hidden.
    const int nameMargin = kTwips.RoundToPixelsX(kPlateWidthTwips - kNameWidthTwips);
    m_plate->resize(plateWidth, m_plate->height());
    m_plate->setVisible(plateWidth > nameMargin);
    m_name->resize(std::max(0, plateWidth - nameMargin), m_name->height());
    m_name->setVisible(m_plate->isVisible());
    // Needs the name's new width, so it follows the resize.
    ShowTitleOnPlate();
    m_plate->move(plateLeft, (barHeight - m_plate->height()) / 2);
    m_name->move(plateLeft + (m_plate->width() - m_name->width()) / 2, (barHeight - m_name->height()) / 2);
    // Counted from the plate's width even when the plate is hidden, so the flags close up to the
    // buttons as it shrinks.
    const int flag0 = plateLeft + m_plate->width() + gap;
    m_flags[0]->move(flag0, (barHeight - m_flags[0]->height()) / 2);
    m_flags[1]->move(flag0 + m_flags[0]->width() + kTwips.RoundToPixelsX(kGapTwips),
                     (barHeight - m_flags[1]->height()) / 2);
    // Name and plate are siblings in the bar, so the stacking order decides which is seen; the
    // text has to lie above the plate.
    m_name->raise();
}

// The leading colons pick the free function; without them the name would mean this method. The
// menus are passed as the object whose items it enables or disables.
void MenuStripPanel::AggiornaMenu() { ::AggiornaMenu(m_s.state.ProgettoCorrente, *m_menus, m_s.printers); }

void MenuStripPanel::SetLanguageFlags(int shownLanguage)
{
    m_flags[0]->setEnabled(false);
    m_flags[1]->setEnabled(false);
    // Only the other language can be chosen: 0 shown enables flag 1, and 1 shown enables flag 0.
    // The argument must be 0 or 1, as the result is used as an array index.
    m_flags[static_cast<std::size_t>(1 - shownLanguage)]->setEnabled(true);
    for (std::size_t k = 0; k < m_flags.size(); ++k)
        m_menus->mnuFileLanguage[k]->setEnabled(m_flags[k]->isEnabled());
}

void MenuStripPanel::SetText(const QString& title)
{
    // Kept uncut: ProjectName returns it, and a plate that grows wider again can show more of it.
    m_title = title;
    ShowTitleOnPlate();
}

QString MenuStripPanel::ProjectName() const { return m_title; }

void MenuStripPanel::ShowTitleOnPlate()
{
    // Measured in the label's own font and always starting from m_title rather than the label's
    // present text, so that repeated narrowing does not eat the title away.
    const QFontMetricsF metrics(m_name->font());
    m_name->setText(FitTextToWidth(
        m_title, m_name->width(), [&metrics](const QString& text) { return metrics.horizontalAdvance(text); },
        CutMark::Ellipsis));
}

void MenuStripPanel::imgWebLink_Click()
{
    // Does nothing until SetWebPages has given both pages.
    if (!m_webIta || !m_webEng)
        return;
    // The language is recognised by the name of its file; any other file leads to the English
    // page.
    const bool italian = m_s.language.CurrentLanguage() == QLatin1String("italiano.lng");
    const QString& page = italian ? *m_webIta : *m_webEng;
    m_s.links.Open(page);
}
