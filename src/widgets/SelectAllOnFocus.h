#pragma once
#include <QObject>

#include <functional>

class QLineEdit;

// Selects the text of a box each time it gets the focus, by Tab and by a click alike (not when a
// menu that opened over it closes: the box had kept the focus all along). The press
// of the click that brings the focus places the caret and drops the selection made on focus, so
// the selection is made again when that click's button goes up, unless the user dragged a
// selection of his own.
class SelectAllOnFocus : public QObject
{
public:
    // What a box selects on focus; the whole text unless the box says otherwise.
    using Selection = std::function<void(QLineEdit&)>;

    // The filter belongs to the box.
    static void Install(QLineEdit* box);
    static void Install(QLineEdit* box, Selection select);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SelectAllOnFocus(QLineEdit* box, Selection select);

    Selection m_select;
    bool m_focusingClick = false; // the focus came with a mouse press whose release is still to come
};
