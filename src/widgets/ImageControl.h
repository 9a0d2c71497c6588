#pragma once
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

// A picture stretched over its place, with a text tag, that reports a click of the left button
// (press and release over it; the second press of a double click is no new click). A disabled one
// takes no clicks and keeps its picture as it is.
class ImageControl : public QWidget
{
    Q_OBJECT
    // The tag is also the control's "Tag" property, as the report's snapshots read every control's.
    Q_PROPERTY(QString Tag MEMBER Tag)
public:
    explicit ImageControl(QWidget* parent = nullptr);

    // Setting the picture it already shows draws nothing again.
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }

    // The mouse pointer over the image: the default one or the image's own cursor picture. The
    // slots also read it as their mark that the mouse has entered them.
    enum Pointer { DefaultPointer = 0, CustomPointer = 99 };
    void SetMouseIcon(const QCursor& icon);
    void SetMousePointer(Pointer pointer);
    Pointer MousePointer() const { return m_pointer; }

    // Makes the picture a button the keyboard reaches as well: Tab stops on it (a click still
    // leaves the focus where it was), a frame marks it while it holds the focus (QWidget repaints
    // it as the focus comes and goes), and Space or Enter is a click.
    void TakeKeys();
    // Makes the picture a place whose menu the keyboard opens: Tab stops on it and the frame marks
    // it, as TakeKeys does, and Space, Enter, the menu key or Shift+F10 ask for its menu
    // (`menuKeyPressed`) instead of clicking it. The mouse's road to the menu stays its own.
    void TakeMenuKeys();

    QString Tag;

signals:
    void clicked();
    void menuKeyPressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void SeeWhatLiesUnderTheMark();

    QPixmap m_picture;
    QCursor m_icon;
    Pointer m_pointer = DefaultPointer;
    bool m_pressed = false;
    bool m_menuKeys = false;
    // What shows at the control's place at rest, which the mark's pixels stand out from.
    QImage m_under;
    bool m_seeingUnder = false;
    // Its parent's controls from back to front before it took the keyboard.
    std::vector<QPointer<QWidget>> m_stacking;
};
