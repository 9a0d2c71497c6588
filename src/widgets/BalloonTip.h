#pragma once
#include <QString>

class QLineEdit;

// A balloon tip pointing at an edit box, with a title, a text and an icon code that the balloon
// facility interprets.
class BalloonTip
{
public:
    virtual ~BalloonTip() = default;
    virtual void ShowBalloonTip(QLineEdit& box, const QString& title, const QString& text, int icon) = 0;
};
