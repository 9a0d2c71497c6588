#pragma once
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>

#include <array>

class QMdiArea;
class QWidget;

// Shows which window of a multiple-document area the keyboard works in. The windows draw their own
// caption strips and have no look of their own for being active, so a line in the colour of the
// keyboard's marks is drawn over the active window's outermost pixels while the area's window is
// the active one (without a window manager Qt counts it active once the first key has come to
// it). The line lets the mouse through to what lies under it (a resizable window's border).
class ActiveWindowOutline : public QObject
{
public:
    explicit ActiveWindowOutline(QMdiArea& area);

    // The window outlined now, or null.
    QMdiSubWindow* Outlined() const;

    static constexpr int Thickness = 2; // pixels

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow();
    void Place();

    QMdiArea& m_area;
    // Held as an object: the line's filter still sees the window's events while it is destroyed, when
    // it is no longer a window to cast to.
    QPointer<QObject> m_window;
    std::array<QPointer<QWidget>, 4> m_edges; // top, bottom, left, right
    bool m_placeQueued = false;
};
