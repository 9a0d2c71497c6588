#pragma once
#include <QImage>
#include <QLabel>

// A caption that a click acts on, reached by the keyboard as a picture button that takes keys
// (ImageControl::TakeKeys): Tab stops on it (a click still leaves the focus where it was), it shows
// that button's frame while it holds the focus, and Space or Enter is its click. The mouse's click
// stays with whoever watches the caption's mouse events; `keyClicked` is the keys' alone.
class KeyCaption : public QLabel
{
    Q_OBJECT
public:
    explicit KeyCaption(QWidget* parent = nullptr);

signals:
    void keyClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // What shows at the caption's place at rest, which the mark's pixels stand out from.
    QImage m_under;
    bool m_seeingUnder = false;
};
