#pragma once
#include "widgets/NumberBox.h"

#include <QString>

#include <optional>

// The position box of a graph's cursor read-out: a number box of any finite value with the unit
// of its graph ("1002.4 Hz", "-30 deg"). The graph writes the cursor's position into it; a typed
// position is read through the box's check when Enter moves the cursor to it, and a text the check
// does not take ("3,074.16", "12,500" in English) moves nothing and stays, marked and selected with
// the keyboard in the box, until edited.
class CursorPositionBox : public NumberBox
{
    Q_OBJECT
public:
    explicit CursorPositionBox(QWidget* parent);

    QString Unit() const override { return m_unit; }
    // The typed position the check takes; none for a text it refuses, which is then marked.
    std::optional<float> TypedPosition();
    void SetUnit(const QString& unit) { m_unit = unit; }

private:
    QString m_unit;
};
