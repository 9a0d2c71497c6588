#pragma once

class QWidget;

// Makes the whole window translucent: opacity 0 (invisible) to 255 (opaque).
void SetTranslucency(QWidget& window, int opacity);
