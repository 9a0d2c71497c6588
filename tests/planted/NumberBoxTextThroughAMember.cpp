#include "widgets/NumberBox.h"

// Planted: a window keeps a number box as a member and reads its text as a number, past the box's
// check. The compiler refuses it: the text is the box's own.
struct Panel
{
    NumberBox* box = nullptr;
    double Width() const;
};

double Panel::Width() const
{
    const QString t = box->text();
    return t.toDouble();
}
