#pragma once
#include "graphs/common/painting/GraphToolbox.h"

#include <QWidget>

#include <array>

// The toolbox of a graph: a white strip of four picture buttons (cursor, properties, clear the
// history, menu), drawn with QPainter. A pressed button sinks one pixel right and down until it
// is released; a release over the button it was pressed on is its click.
//
// The keyboard reaches the buttons as picture buttons that take keys (ImageControl::TakeKeys):
// Tab stops on each of them from left to right before it leaves the strip (Shift+Tab from right to
// left), the button that holds the keyboard shows the frame of such a button, and Space or Enter
// is its click. A click of the mouse leaves the keyboard where it was.
//
// A menu opened by a button's click shows at the pointer when the mouse clicked, and just under
// the button when a key did: the pointer may then rest anywhere.
class ToolboxStrip : public QWidget
{
    Q_OBJECT

public:
    // Strip and button places in twips, as the graphs lay their toolbox out.
    static constexpr int WidthTwips = 960;
    static constexpr int HeightTwips = 255;

    explicit ToolboxStrip(QWidget* parent);
    // Sizes the strip and places its buttons for the screen's twips per pixel.
    void LayOut(double twipsPerPixelX, double twipsPerPixelY);
    void SetTooltips(const std::array<QString, 4>& tooltips);
    // The button's rectangle in the strip, in pixels.
    QRect ButtonRect(GraphToolbox::ToolboxButton button) const;
    bool ButtonDown() const { return m_toolButtonDown; }
    // The button that holds the keyboard while the strip does.
    GraphToolbox::ToolboxButton KeyButton() const { return m_keyButton; }

signals:
    // menuPlace: where a menu the click opens shows (global): at the pointer for a click of the
    // mouse, under the button for a click by keys.
    void Clicked(GraphToolbox::ToolboxButton button, QPoint menuPlace);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The second press of a double click neither sinks a button nor makes a second click.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    int ButtonAt(QPoint position) const;

    std::array<QRect, 4> m_buttons;
    std::array<QString, 4> m_tooltips;
    int m_pressed = -1;
    GraphToolbox::ToolboxButton m_keyButton = GraphToolbox::RefreshButton;
    bool m_toolButtonDown = false;
    bool m_toolButtonUp = false;
};
