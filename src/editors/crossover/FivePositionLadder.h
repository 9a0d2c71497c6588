#pragma once
#include <QPixmap>

#include <utility>
#include <vector>

class ImageControl;
class QWidget;

// While it lives, a filter window's schematic shows a ladder of five positions, as the report
// prints it: the given slots show a plain wire and the given controls are hidden. Everything comes
// back as it was, however the printing ends. A filter window makes one (frmFiltro::ShowFivePositions).
class FivePositionLadder
{
public:
    FivePositionLadder(std::initializer_list<ImageControl*> wireSlots, const QPixmap& wire,
                       std::initializer_list<QWidget*> hidden);
    ~FivePositionLadder();
    FivePositionLadder(const FivePositionLadder&) = delete;
    FivePositionLadder& operator=(const FivePositionLadder&) = delete;

private:
    std::vector<std::pair<ImageControl*, QPixmap>> m_pictures;
    std::vector<std::pair<QWidget*, bool>> m_hidden;
};
