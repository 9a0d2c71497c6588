#pragma once
#include <QColor>
#include <QString>
#include <QWidget>

// A scale badge of the results window: its caption centred on a rounded-rectangle outline, both
// in the badge's own colour. A disabled badge (the scale already shown) greys its caption and
// takes no clicks. The enabled one is the scale choice's stop for the keyboard: Tab reaches it, it
// shows the focus mark while it holds the focus, and Space or an arrow key chooses it as a click
// does.
class ScaleBadge : public QWidget
{
    Q_OBJECT
public:
    ScaleBadge(const QColor& colour, QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    QColor Colour() const { return m_colour; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor m_colour;
    QString m_caption;
};
