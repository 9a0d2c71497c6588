#pragma once
#include "widgets/BalloonTip.h"

// The balloon as a plain tool tip under the box: the title in bold above the text. The icon code
// is not shown.
class ToolTipBalloon : public BalloonTip
{
public:
    void ShowBalloonTip(QLineEdit& box, const QString& title, const QString& text, int icon) override;
};
