#pragma once
#include <QComboBox>
#include <QEvent>
#include <QObject>
#include <QResizeEvent>
#include <QStringList>

#include <vector>

// Records every height a widget takes, as a panel unrolls or rolls up.
class HeightRecorder : public QObject
{
public:
    std::vector<int> heights;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            heights.push_back(static_cast<QResizeEvent*>(event)->size().height());
        return false;
    }
};

// The entries of a list, in order.
inline QStringList Entries(const QComboBox& box)
{
    QStringList entries;
    for (int k = 0; k < box.count(); ++k)
        entries.append(box.itemText(k));
    return entries;
}
