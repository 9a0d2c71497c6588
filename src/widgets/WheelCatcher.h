#pragma once
#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

// Reports every turn of the mouse wheel over a window while that window is the active one, with
// the widget under the pointer, before the widgets themselves see the wheel. It listens on the
// host's native window, so each notch is reported once however the widgets pass it on, and it
// stops listening when the host is deactivated.
class WheelCatcher : public QObject
{
    Q_OBJECT
public:
    // Platform key flags of the report's keys.
    enum Keys : int { LeftButton = 1, RightButton = 2, Shift = 4, Control = 8, MiddleButton = 16 };

    explicit WheelCatcher(QWidget& host);
    ~WheelCatcher() override;

    bool Hooked() const { return m_hooked; }

signals:
    // direction: +1 when the wheel turns away from the user (or not at all), -1 towards the user;
    // x, y: the pointer in the host's pixels; under: the widget under the pointer (may be null).
    void MouseScroll(int keys, int direction, int x, int y, QWidget* under);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Hook();
    void Unhook();

    QWidget& m_host;
    QPointer<QWindow> m_window; // the native window listened on while hooked
    bool m_hooked = false;
};
