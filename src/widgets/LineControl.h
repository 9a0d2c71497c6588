#pragma once
#include <QLine>
#include <QWidget>

// A straight line of the schematic, two pixels wide, as a small black widget, so that it can be
// shown, hidden and brought in front of the pictures it crosses. Only level and upright lines.
class LineControl : public QWidget
{
    // Its own meta-object, so that qobject_cast and findChildren<LineControl*> find lines only.
    Q_OBJECT
public:
    explicit LineControl(QWidget* parent = nullptr);

    // The line in pixels of the parent.
    void setLine(const QLine& line);
    const QLine& line() const { return m_line; }

private:
    QLine m_line;
};
