#include "graphs/common/painting/CursorPositionBox.h"

#include "base/TypedValueLimits.h"
#include "widgets/MarkRefusedEntry.h"

CursorPositionBox::CursorPositionBox(QWidget* parent) : NumberBox(FileValueLimits::kFiniteSingle, 1, parent)
{
    // A typed position is read as the graph reads it: the number before the first blank, and any
    // text after it unread unless it names another unit ("1000 hz", "1000 Hz", never "1 kHz").
    SetReadsPastBlank(true);
    // Any edit, or the graph writing a new position, takes a refused text's mark with it.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (Refused())
            SetRefused(false);
    });
}

std::optional<float> CursorPositionBox::TypedPosition()
{
    const std::optional<float> position = Value();
    if (!position)
        MarkRefusedEntry(this);
    return position;
}
