// The program's style marks the control that holds the keyboard plainly (FocusMarkMeasure.h):
// every kind of the toolkit's controls the windows use, on a light, a dark and a middle ground.
#include "support/FocusMarkMeasure.h"
#include "support/Patience.h"
#include "widgets/FocusMark.h"
#include "widgets/FocusMarkStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct Kind
{
    const char* name;
    std::function<QWidget*(QWidget*)> make;
    QSize size = {}; // where the windows give it a size of their own
};

QWidget* Captioned(QAbstractButton* button, const char* text)
{
    button->setText(QString::fromLatin1(text));
    return button;
}

} // namespace

TEST(FocusMarkStyle, EveryKindOfControlShowsAPlainMarkOnAnyGround)
{
    FocusMarkStyle::Install();
    const std::vector<Kind> kinds = {
        {"push button", [](QWidget* p) { return Captioned(new QPushButton(p), "OK"); }},
        {"check box", [](QWidget* p) { return Captioned(new QCheckBox(p), "Floor reflection"); }},
        // The size of its box (195 twips), or wider, its box on the window's ground (255 twips).
        {"check box without caption", [](QWidget* p) { return new QCheckBox(p); }, {13, 13}},
        {"check box without caption, wider than its box", [](QWidget* p) { return new QCheckBox(p); }, {17, 17}},
        {"option", [](QWidget* p) { return Captioned(new QRadioButton(p), "Fine grid"); }},
        {"tool button", [](QWidget* p) { return Captioned(new QToolButton(p), "Drivers"); }},
        {"list box",
         [](QWidget* p) {
             auto* box = new QComboBox(p);
             box->addItems({QStringLiteral("2"), QStringLiteral("3")});
             return box;
         }},
        {"text box", [](QWidget* p) { return new QLineEdit(QStringLiteral("121"), p); }},
        {"notes", [](QWidget* p) { return new QTextEdit(p); }, {160, 70}},
        {"table", [](QWidget* p) { return new QTableWidget(3, 3, p); }, {160, 70}},
    };
    for (const QColor ground : {QColor(0xf0, 0xf0, 0xf0), QColor(0x30, 0x30, 0x30), QColor(0x80, 0x80, 0x80)}) {
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(std::string(kind.name) + " on " + ground.name().toStdString());
            QWidget window;
            QPalette palette = window.palette();
            palette.setColor(QPalette::Window, ground);
            window.setPalette(palette);
            window.setAutoFillBackground(true);
            window.resize(220, 120);
            QWidget* control = kind.make(&window);
            control->setGeometry(
                QRect(QPoint(20, 20), kind.size.isValid() ? kind.size : QSize(160, control->sizeHint().height())));
            auto* elsewhere = new QPushButton(&window); // holds the keyboard first
            elsewhere->setGeometry(0, 100, 10, 10);
            window.show();
            QApplication::setActiveWindow(&window);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kPatienceMs));
            window.setAttribute(Qt::WA_KeyboardFocusChange);
            elsewhere->setFocus(Qt::TabFocusReason);
            const QImage atRest = window.grab().toImage();
            control->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(control->hasFocus());
            const FocusMarkMeasure mark = MeasureFocusMark(atRest, window.grab().toImage(), control->geometry());
            EXPECT_TRUE(mark.Plain()) << mark.markPixels << " pixels of mark where a ring holds " << mark.ringPixels;
        }
    }
}

// A low text box with its text selected, as the dialogs' number boxes are (a number shorter than
// the box, in its middle): the selection's band stays off the mark, whose two lines run whole
// along every edge.
TEST(FocusMarkStyle, ASelectionLeavesALowTextBoxItsWholeMark)
{
    FocusMarkStyle::Install();
    QWidget window;
    window.resize(120, 60);
    auto* box = new QLineEdit(QStringLiteral("110.0"), &window);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    box->setAlignment(Qt::AlignCenter);
    box->setGeometry(10, 10, 62, 19); // 285 twips high
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kPatienceMs));
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb mark = FocusMarkColourOn(box->palette().color(QPalette::Base)).rgb();
    QStringList broken;
    for (int x = 3; x < box->width() - 3; ++x)
        for (const int y : {1, 2, box->height() - 3, box->height() - 2})
            if (shown.pixel(x, y) != mark)
                broken << QStringLiteral("%1,%2").arg(x).arg(y);
    for (int y = 3; y < box->height() - 3; ++y)
        for (const int x : {1, 2, box->width() - 3, box->width() - 2})
            if (shown.pixel(x, y) != mark)
                broken << QStringLiteral("%1,%2").arg(x).arg(y);
    EXPECT_EQ(broken.join(u' ').toStdString(), "");
}
