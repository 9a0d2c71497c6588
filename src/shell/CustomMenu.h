#pragma once
#include <QColor>
#include <QList>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <vector>

class ModalPresenter;
class QAction;
class QMenu;

// The drawn menu bar: one picture button per enabled menu of the host's menu array, left to
// right, each with the menu's caption centred on it (its access letter underlined), on a dark
// strip. A click on a button, or OpenMenu with the access letter's key code, pops the menu up just
// under its button, pressed while it is open; Left and Right in an open menu open the neighbouring
// one, as in a desktop's menu bar, going round from the last to the first. A menu opened by keys
// (OpenMenu, Left, Right) opens with its first enabled item lit, so that Enter runs it and Down
// and Up move on from it; one opened by the mouse opens with none lit. While the hourglass
// shows, the bar neither lights up nor opens. The buttons are placed by Initialize, which the host
// runs again whenever a menu's caption or state changes.
class CustomMenu : public QWidget
{
    Q_OBJECT
public:
    enum class Picture { Up, Hover, Down };
    static constexpr int ButtonWidthTwips = 1890;
    static constexpr int ButtonHeightTwips = 480;

    // busyPointer: the shared flag that is set while the hourglass shows.
    CustomMenu(QList<QMenu*> menus, const bool& busyPointer, ModalPresenter& modal, QWidget* parent = nullptr);

    void Initialize();
    void Refresh();
    void OpenMenu(int keyCode);
    int BackGround() const { return m_backGround; }
    void SetBackGround(int value);
    // Twips from the bar's left edge to where the buttons end.
    int ControlLeftOrigin() const { return m_controlLeftOrigin; }
    QColor MenuColor() const { return m_menuColor; }
    void SetMenuColor(const QColor& colour);

    // What the bar shows of menu k (for tests and the host).
    bool ButtonVisible(int k) const;
    int ButtonLeft(int k) const; // pixels
    Picture ButtonPicture(int k) const;
    QString ButtonCaption(int k) const;
    static int ButtonWidth();  // pixels
    static int ButtonHeight(); // pixels
    // The x where the free part of the bar begins (pixels), -1 before it was first placed.
    int BackgroundLeft() const { return m_backgroundLeft; }

signals:
    // Over or on the free part of the bar: Qt's button, the modifier bits (1 Shift, 2 Ctrl, 4 Alt)
    // and the position in pixels.
    void MouseMove(int button, int shift, int x, int y);
    void MouseDown(int button, int shift, int x, int y);
    void KeyDown(int key, Qt::KeyboardModifiers modifiers);
    // The free part of the bar was placed anew: ControlLeftOrigin may have moved.
    void Placed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Button
    {
        bool created = false;
        bool visible = false;
        int left = 0;
        QString caption;
        Picture picture = Picture::Up;
    };

    void Place();
    enum class OpenedBy { Mouse, Keys };
    void Click(int k, OpenedBy by);
    // The item lit when the menu opens by keys: its first enabled one.
    static QAction* FirstItemThatRuns(const QMenu& menu);
    // The shown, enabled menu next to menu k going right (+1) or left (-1), round the row.
    int Neighbour(int k, int direction) const;
    // Whether Left or Right, pressed in an open menu, leaves it for the neighbouring menu.
    bool LeavesTheMenu(const QMenu& menu, int key) const;
    int ButtonAt(QPoint position) const;
    bool MenuEnabled(int k) const;
    const QPixmap& PictureOf(Picture picture) const;

    QList<QMenu*> m_menus;
    const bool& m_busy;
    ModalPresenter& m_modal;
    std::vector<Button> m_buttons;
    int m_lastMenuIndex = 0;
    int m_backGround = 0;
    int m_controlLeftOrigin = 0;
    int m_backgroundLeft = -1;
    int m_open = -1;   // the menu popped up now
    int m_walkTo = -1; // the menu to open once the open one has closed
    QColor m_menuColor{Qt::white};
    // Per picture set: normal, hover, pressed, and the free part's picture.
    std::array<std::array<QPixmap, 3>, 2> m_buttonPictures;
    std::array<QPixmap, 2> m_backgroundPictures;
};
