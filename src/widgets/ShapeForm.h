#pragma once
#include <QRect>

#include <vector>

class QImage;
class QRegion;
class QWidget;

// A window shaped by a picture: every pixel whose colour differs from the picture's transparent
// colour (the colour of its bottom-left pixel) belongs to the window; the rest is cut away.

// The outline as one-pixel-high runs, row by row from the top and left to right within a row;
// colours are compared by their red, green and blue alone. A picture with no pixels gives none.
std::vector<QRect> ScanPicture(const QImage& picture);

// The region of those runs.
QRegion PictureRegion(const QImage& picture);

// Gives the window the outline of the picture. A widget's mask is already in the coordinates of its
// own inside, so unlike a region of the whole outer window it needs no shift by border and caption.
// The window keeps drawing itself; only its outline changes.
void ShapeForm(QWidget& form, const QImage& picture);
