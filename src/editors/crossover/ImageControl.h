#pragma once
#include <QPixmap>
#include <QString>
#include <QWidget>

// A picture stretched over its place, with a text tag, that reports a click of the left button
// (press and release over it). A disabled one takes no clicks and keeps its picture as it is.
class ImageControl : public QWidget
{
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }

    QString Tag;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap m_picture;
    bool m_pressed = false;
};
