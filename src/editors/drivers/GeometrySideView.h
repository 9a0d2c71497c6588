#pragma once
#include <QColor>
#include <QLine>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <array>

class QPainter;

// The lines of the side view that a way's state shows or hides, each one per way (0 tweeter,
// 1 midrange, 2 woofer; the dimension lines exist for ways 1 and 2 only).
enum class SideViewLine {
    linDistanza,         // direct path from the driver to the listening point
    linFloorReflection1, // from the driver toward the listening point's image below the floor
    linFloorReflection2, // from the driver's image below the floor to the listening point
    linDistanzaTweeterV, // upright dimension line of the way's distance below the tweeter
    linDistanzaTweeterO, // its level arm from the cabinet front
};

// The side view of the listening set-up: the cabinet on its stand with the drivers' pictures, the
// microphone on its stand, the floor strip and the sound paths, painted in twips at the places of
// the drawing. The dialog puts its boxes and labels on it as child widgets.
class GeometrySideView : public QWidget
{
public:
    static constexpr int Width = 12000; // twips
    static constexpr int Height = 5205;
    static constexpr int CabinetLeft = 1665;
    static constexpr int CabinetWidth = 1995;
    // Heights in the drawing of the three drivers' axes, and the listening point.
    static constexpr std::array<int, 3> AxisY{1130, 2475, 3828};
    static constexpr int MicrophoneX = 9855;
    static constexpr int MicrophoneY = 1130;

    explicit GeometrySideView(QWidget* parent = nullptr);

    void SetLineVisible(SideViewLine line, int way, bool visible);
    bool LineVisible(SideViewLine line, int way) const;
    QLine LineTwips(SideViewLine line, int way) const;

    // A driver picture at a place in twips, its size that of the picture.
    void SetSpeaker(int way, const QPixmap& picture, QPoint topLeft);
    void SetSpeakerVisible(int way, bool visible);
    bool SpeakerVisible(int way) const;
    QRect SpeakerTwips(int way) const;
    const QPixmap& SpeakerPicture(int way) const;

    // The floor strip: its top in twips, and whether it shows.
    void SetFloorTop(int top);
    int FloorTop() const { return m_floorTop; }
    void SetFloorVisible(bool visible);
    bool FloorVisible() const { return m_floorVisible; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Line
    {
        QLine twips;
        QColor colour;
        bool visible = false;
    };
    struct Speaker
    {
        QPixmap picture;
        QRect twips;
        bool visible = true;
    };
    Line& At(SideViewLine line, int way);
    const Line& At(SideViewLine line, int way) const;
    void PaintStands(QPainter& painter) const;

    std::array<std::array<Line, 3>, 5> m_lines{};
    std::array<Speaker, 3> m_speakers{};
    int m_floorTop = Height;
    bool m_floorVisible = false;
};
