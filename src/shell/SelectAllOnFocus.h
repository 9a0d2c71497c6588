#pragma once
#include <QObject>

class QLineEdit;

// Selects the whole text of a box each time it gets the focus.
class SelectAllOnFocus : public QObject
{
public:
    // The filter belongs to the box.
    static void Install(QLineEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
