#include "shell/CustomMenu.h"

#include "graphs/common/TwipsScale.h"
#include "platform/ModalPresenter.h"
#include "widgets/MenuPlace.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

int ModifierBits(Qt::KeyboardModifiers modifiers)
{
    return ((modifiers & Qt::ShiftModifier) ? 1 : 0) | ((modifiers & Qt::ControlModifier) ? 2 : 0)
        | ((modifiers & Qt::AltModifier) ? 4 : 0);
}

QPixmap VerticalGradient(QSize size, QColor top, QColor bottom)
{
    QPixmap picture(size);
    QPainter p(&picture);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.fillRect(picture.rect(), gradient);
    return picture;
}

// A button face: a vertical gradient between two tones with a thin light edge at the top and the
// right and a dark one at the bottom, so that neighbouring buttons read as separate keys.
QPixmap ButtonFace(QColor top, QColor bottom, QColor edge)
{
    QPixmap face = VerticalGradient(QSize(CustomMenu::ButtonWidth(), CustomMenu::ButtonHeight()), top, bottom);
    QPainter p(&face);
    p.setPen(edge);
    p.drawLine(0, 0, face.width() - 1, 0);
    p.drawLine(face.width() - 1, 0, face.width() - 1, face.height() - 1);
    p.setPen(bottom.darker(160));
    p.drawLine(0, face.height() - 1, face.width() - 1, face.height() - 1);
    return face;
}

QPixmap BarBackground(QColor top, QColor bottom)
{
    return VerticalGradient(QSize(8, CustomMenu::ButtonHeight()), top, bottom);
}

} // namespace

CustomMenu::CustomMenu(QList<QMenu*> menus, const bool& busyPointer, ModalPresenter& modal, QWidget* parent)
    : QWidget(parent),
      m_menus(std::move(menus)),
      m_busy(busyPointer),
      m_modal(modal),
      m_buttons(static_cast<std::size_t>(m_menus.size()))
{
    setObjectName(QStringLiteral("CustomMenu1"));
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAutoFillBackground(false);
    resize(kTwips.RoundToPixelsX(1000), ButtonHeight());
    if (!m_buttons.empty())
        m_buttons[0].created = true; // button 0 exists from the start
    // Set 0: the dark bar of the program; set 1: a lighter one.
    m_buttonPictures[0] = {ButtonFace(QColor(0x5a, 0x5a, 0x5a), QColor(0x2e, 0x2e, 0x2e), QColor(0x80, 0x80, 0x80)),
                           ButtonFace(QColor(0x7a, 0x7a, 0x7a), QColor(0x44, 0x44, 0x44), QColor(0xb0, 0xb0, 0xb0)),
                           ButtonFace(QColor(0x22, 0x22, 0x22), QColor(0x48, 0x48, 0x48), QColor(0x10, 0x10, 0x10))};
    m_buttonPictures[1] = {ButtonFace(QColor(0x9a, 0x9a, 0x9a), QColor(0x6e, 0x6e, 0x6e), QColor(0xc0, 0xc0, 0xc0)),
                           ButtonFace(QColor(0xb4, 0xb4, 0xb4), QColor(0x84, 0x84, 0x84), QColor(0xe0, 0xe0, 0xe0)),
                           ButtonFace(QColor(0x60, 0x60, 0x60), QColor(0x88, 0x88, 0x88), QColor(0x40, 0x40, 0x40))};
    m_backgroundPictures[0] = BarBackground(QColor(0x3c, 0x3c, 0x3c), QColor(0x28, 0x28, 0x28));
    m_backgroundPictures[1] = BarBackground(QColor(0x80, 0x80, 0x80), QColor(0x64, 0x64, 0x64));
}

int CustomMenu::ButtonWidth() { return kTwips.RoundToPixelsX(ButtonWidthTwips); }

int CustomMenu::ButtonHeight() { return kTwips.RoundToPixelsY(ButtonHeightTwips); }

bool CustomMenu::MenuEnabled(int k) const { return m_menus.at(k)->menuAction()->isEnabled(); }

void CustomMenu::Initialize()
{
    setFixedHeight(m_backgroundPictures[m_backGround].height());
    m_lastMenuIndex = 0;
    int n = 0;
    for (int k = 0; k < m_menus.size(); ++k) {
        Button& button = m_buttons[static_cast<std::size_t>(k)];
        m_lastMenuIndex = k;
        button.created = true;
        if (!MenuEnabled(k)) {
            button.visible = false; // a disabled menu takes no place in the row
            continue;
        }
        button.left = n * ButtonWidth();
        button.caption = m_menus.at(k)->title();
        button.visible = true;
        ++n;
    }
    Place();
    update();
}

void CustomMenu::Place()
{
    if (m_lastMenuIndex == 0)
        return;
    const int right = m_buttons[static_cast<std::size_t>(m_lastMenuIndex)].left + ButtonWidth();
    const int free = width() - right;
    if (free <= 0)
        return;
    m_backgroundLeft = right;
    m_controlLeftOrigin = kTwips.RoundToTwipsX(right);
    update();
    emit Placed();
}

void CustomMenu::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Place();
}

void CustomMenu::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Initialize();
}

void CustomMenu::Refresh()
{
    for (Button& button : m_buttons)
        button.picture = Picture::Up;
    update();
}

void CustomMenu::SetBackGround(int value)
{
    m_backGround = value < 0 ? 0 : value > 1 ? 1 : value;
    Refresh();
}

void CustomMenu::SetMenuColor(const QColor& colour)
{
    m_menuColor = colour;
    update();
}

bool CustomMenu::ButtonVisible(int k) const { return m_buttons.at(static_cast<std::size_t>(k)).visible; }

int CustomMenu::ButtonLeft(int k) const { return m_buttons.at(static_cast<std::size_t>(k)).left; }

CustomMenu::Picture CustomMenu::ButtonPicture(int k) const { return m_buttons.at(static_cast<std::size_t>(k)).picture; }

QString CustomMenu::ButtonCaption(int k) const { return m_buttons.at(static_cast<std::size_t>(k)).caption; }

const QPixmap& CustomMenu::PictureOf(Picture picture) const
{
    return m_buttonPictures[m_backGround][static_cast<std::size_t>(picture)];
}

int CustomMenu::ButtonAt(QPoint position) const
{
    if (position.y() < 0 || position.y() >= ButtonHeight())
        return -1;
    for (int k = 0; k < static_cast<int>(m_buttons.size()); ++k) {
        const Button& button = m_buttons[static_cast<std::size_t>(k)];
        if (button.visible && position.x() >= button.left && position.x() < button.left + ButtonWidth())
            return k;
    }
    return -1;
}

void CustomMenu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x46, 0x46, 0x46));
    if (m_backgroundLeft >= 0)
        p.drawPixmap(QRect(m_backgroundLeft, 0, width() - m_backgroundLeft, ButtonHeight()),
                     m_backgroundPictures[m_backGround]);
    QFont font = p.font();
    font.setBold(true);
    font.setPointSizeF(9.75);
    p.setFont(font);
    p.setPen(m_menuColor);
    for (const Button& button : m_buttons) {
        if (!button.visible)
            continue;
        const QRect face(button.left, 0, ButtonWidth(), ButtonHeight());
        p.drawPixmap(face.topLeft(), PictureOf(button.picture));
        p.drawText(face, Qt::AlignCenter | Qt::TextShowMnemonic, button.caption);
    }
}

void CustomMenu::mouseMoveEvent(QMouseEvent* event)
{
    const int k = ButtonAt(event->position().toPoint());
    if (k < 0) {
        Refresh();
        emit MouseMove(event->buttons().toInt(), ModifierBits(event->modifiers()), event->position().toPoint().x(),
                       event->position().toPoint().y());
        return;
    }
    if (m_busy || !MenuEnabled(k))
        return;
    for (Button& button : m_buttons)
        button.picture = Picture::Up;
    m_buttons[static_cast<std::size_t>(k)].picture = Picture::Hover;
    update();
}

void CustomMenu::mousePressEvent(QMouseEvent* event)
{
    const int k = ButtonAt(event->position().toPoint());
    if (k < 0) {
        emit MouseDown(static_cast<int>(event->button()), ModifierBits(event->modifiers()),
                       event->position().toPoint().x(), event->position().toPoint().y());
        return;
    }
    Click(k, OpenedBy::Mouse);
}

void CustomMenu::Click(int k, OpenedBy by)
{
    // Left or Right in the open menu closes it and names the next to open: each opens in turn,
    // here, once the one before has closed.
    for (int next = k; next >= 0;) {
        k = std::exchange(next, -1);
        if (m_busy || !MenuEnabled(k))
            return;
        for (Button& button : m_buttons)
            button.picture = Picture::Up;
        Button& button = m_buttons[static_cast<std::size_t>(k)];
        button.picture = Picture::Down;
        update();
        QMenu& menu = *m_menus.at(k);
        menu.installEventFilter(this);
        for (QMenu* submenu : menu.findChildren<QMenu*>())
            submenu->installEventFilter(this);
        m_open = k;
        menu.setActiveAction(by == OpenedBy::Keys ? FirstItemThatRuns(menu) : nullptr);
        // The title is released as the menu hides, before the item chosen runs: a dialog it opens
        // shows over a bar with no title pressed.
        const QMetaObject::Connection released = connect(&menu, &QMenu::aboutToHide, this, [this] { Refresh(); });
        m_modal.PopUp(menu, MenuPlaceUnder(*this, QRect(button.left, 0, ButtonWidth(), height())));
        disconnect(released);
        m_open = -1;
        next = std::exchange(m_walkTo, -1);
        by = OpenedBy::Keys; // the walk to the neighbour is made by Left or Right
        // The button is pressed only while its menu is open: a title left lit after a command
        // chosen by keys would tell the user that the bar holds the keyboard.
        Refresh();
    }
}

// An item that cannot run is passed over, as Down passes over it.
QAction* CustomMenu::FirstItemThatRuns(const QMenu& menu)
{
    const QList<QAction*> items = menu.actions();
    const auto first = std::find_if(items.begin(), items.end(), [](const QAction* item) {
        return !item->isSeparator() && item->isVisible() && item->isEnabled();
    });
    return first == items.end() ? nullptr : *first;
}

int CustomMenu::Neighbour(int k, int direction) const
{
    const auto count = static_cast<int>(m_buttons.size());
    for (int step = 1; step <= count; ++step) {
        const int j = ((k + direction * step) % count + count) % count;
        if (ButtonVisible(j) && MenuEnabled(j))
            return j;
    }
    return k;
}

bool CustomMenu::LeavesTheMenu(const QMenu& menu, int key) const
{
    if (key == Qt::Key_Left)
        return m_menus.contains(&menu); // a submenu's Left closes the submenu alone
    // Right opens the submenu of the item it stands on, if it can; elsewhere it leaves.
    const QAction* item = menu.activeAction();
    return !(item && item->menu() && item->isEnabled());
}

bool CustomMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || m_open < 0)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto* menu = qobject_cast<QMenu*>(watched);
    const bool arrow = key->key() == Qt::Key_Left || key->key() == Qt::Key_Right;
    if (!menu || !arrow || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier
        || !LeavesTheMenu(*menu, key->key()))
        return false;
    m_walkTo = Neighbour(m_open, key->key() == Qt::Key_Right ? 1 : -1);
    // The open submenu first, then the menu: its popup loop ends, and Click opens the neighbour.
    for (int popups = 0; popups < 8 && QApplication::activePopupWidget(); ++popups)
        QApplication::activePopupWidget()->close();
    m_menus.at(m_open)->close();
    return true;
}

void CustomMenu::OpenMenu(int keyCode)
{
    const QChar wanted = keyCode == 219 ? QChar(u'?') : QChar(keyCode).toUpper();
    for (int k = 0; k <= m_lastMenuIndex && k < m_menus.size(); ++k) {
        const QString caption = m_menus.at(k)->title();
        const qsizetype amp = caption.indexOf(u'&');
        if (amp >= 0 && amp + 1 < caption.size() && caption.at(amp + 1).toUpper() == wanted) {
            if (ButtonVisible(k))
                Click(k, OpenedBy::Keys);
            return;
        }
    }
}

void CustomMenu::keyPressEvent(QKeyEvent* event)
{
    // Passed on to the shortcuts here, the key goes no further: the main window would pass it a
    // second time.
    emit KeyDown(event->key(), event->modifiers());
    event->accept();
}

void CustomMenu::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    Refresh();
}

void CustomMenu::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    Refresh();
}
