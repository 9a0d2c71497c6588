#pragma once
#include <QColor>
#include <QPixmap>

#include <array>

// The pictures and colours the main window lends the other windows: the dark and light caption
// strips, the driver frame button's two faces, the driver pictures by driver type, the accent
// colour of the menu strip and the back colour. Drawn once, when the program starts, so that no
// artwork files are needed; the windows take them from the one instance the program owns.
class SharedPictures
{
public:
    static constexpr int CaptionHeight = 23; // pixels: 345 twips at 15 twips per pixel

    SharedPictures();

    // Caption strips, drawn to be stretched over a window's width.
    const QPixmap& imgCaptionDark() const { return m_captionDark; }
    const QPixmap& imgCaptionLight() const { return m_captionLight; }
    // The image button's face, and its look under the mouse.
    const QPixmap& imgButton() const { return m_button; }
    const QPixmap& imgButtonMouseMove() const { return m_buttonMouseMove; }
    // The driver picture of a driver type: 0 woofer, 1 midrange, 2 tweeter; any other type shows
    // the woofer.
    const QPixmap& imgSpeakerType(int type) const;

    // The back colour of the menu strip (&HCC, red), which windows use as their accent line.
    static QColor AccentColour() { return QColor(0xCC, 0x00, 0x00); }
    // The main window's back colour (&H464646).
    static QColor BackColour() { return QColor(0x46, 0x46, 0x46); }
    // The dark caption strip's colour halfway down: the ground of what stands on the strip.
    static QColor CaptionDarkGround();

private:
    QPixmap m_captionDark;
    QPixmap m_captionLight;
    QPixmap m_button;
    QPixmap m_buttonMouseMove;
    std::array<QPixmap, 3> m_speakerTypes;
};
