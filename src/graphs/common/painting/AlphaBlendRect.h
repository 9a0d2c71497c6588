#pragma once
#include "graphs/common/TwipsScale.h"

#include <QImage>

// Lays a rectangle of the source picture over a rectangle of the destination at a constant
// opacity (percent), stretched when the sizes differ. Geometry is in twips; a destination width
// or height of 0 takes the source's.
void AlphaBlendRect(const QImage& source, double sourceLeft, double sourceTop, double sourceWidth, double sourceHeight,
                    QImage& destination, double destLeft, double destTop, double destWidth, double destHeight,
                    int opacity, const TwipsScale& twips);

// The constant source alpha of an opacity in percent: 20 gives 51.
int ConstantAlpha(int opacity);
