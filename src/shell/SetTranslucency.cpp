/*
 * Clamps the opacity and scales it to Qt's 0.0 to 1.0: 300 becomes 255, so 1.0.
 */
#include "shell/SetTranslucency.h"

#include <QWidget>
#include <algorithm>

void SetTranslucency(QWidget& window, int opacity)
{
    window.setWindowOpacity(std::clamp(opacity, 0, 255) / 255.0);
}
