// The toolkit's printer dialog and its printer properties window, as the print dialog's Options
// opens them, mark every Tab stop of every tab with the program's plain frame (FocusMarkMeasure.h),
// measured on the pixels the windows draw.
#include "support/FocusMarkMeasure.h"
#include "widgets/FocusMarkStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Where a control's mark stands: a tab bar's round its current tab, any other control's round it.
QRect MarkPlaceIn(const QWidget& window, const QWidget& control)
{
    const auto* bar = qobject_cast<const QTabBar*>(&control);
    const QRect inside = bar ? bar->tabRect(bar->currentIndex()) : control.rect();
    return inside.translated(control.mapTo(&window, QPoint(0, 0)));
}

QString Named(const QWidget& control)
{
    return QStringLiteral("%1 %2").arg(QString::fromUtf8(control.metaObject()->className()), control.objectName());
}

// Every Tab stop of every tab of the window's tab pages, from the tab bar round to it again: one
// line for each stop whose mark is not plain. A tab the toolkit disables for a printer without
// options of its own (the Advanced tab of a file printer) is walked all the same: with a printer
// of the system it holds a Tab stop. The printer dialog shows its tabs once its Options button is
// pressed.
QStringList WeakMarksOfEveryTab(QDialog& window)
{
    auto* pages = window.findChild<QTabWidget*>();
    if (!pages)
        return {QStringLiteral("the window has no tabs")};
    for (auto* button : window.findChildren<QPushButton*>())
        if (!pages->isVisible() && button->text().startsWith(QStringLiteral("&Options")))
            button->click();
    if (!pages->isVisible())
        return {QStringLiteral("the window shows no tabs")};
    QStringList weak;
    for (int tab = 0; tab < pages->count(); ++tab) {
        pages->setTabEnabled(tab, true);
        pages->setCurrentIndex(tab);
        QWidget* bar = pages->tabBar();
        bar->setFocus(Qt::TabFocusReason);
        QImage before = window.grab().toImage();
        // A window holds some two dozen stops: a walk that never comes back to the bar is a fault.
        int step = 0;
        for (; step < 60; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* stop = QApplication::focusWidget();
            const QImage now = window.grab().toImage();
            const FocusMarkMeasure mark = MeasureFocusMark(before, now, MarkPlaceIn(window, *stop));
            if (!mark.Plain())
                weak << QStringLiteral("%1: %2 %3 of %4 pixels")
                            .arg(pages->tabText(tab), Named(*stop))
                            .arg(mark.markPixels)
                            .arg(mark.ringPixels);
            if (stop == bar)
                break;
            before = now;
        }
        if (step == 60)
            weak << QStringLiteral("%1: Tab never came back to the tabs").arg(pages->tabText(tab));
    }
    return weak;
}

// Runs `act` on the active window of the class named, once the toolkit shows it from inside its
// modal loop; after some seconds without it, closes what it shows.
void ActOnceShown(const char* className, std::function<void(QDialog&)> act, int triesLeft = 500)
{
    QTimer::singleShot(10, [=] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<QDialog*>(w);
                window && window->inherits(className) && window->isVisible() && window->isActiveWindow()) {
                act(*window);
                return;
            }
        if (triesLeft > 0)
            ActOnceShown(className, act, triesLeft - 1);
        else {
            ADD_FAILURE() << className << " was not shown";
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible())
                    dialog->reject();
        }
    });
}

} // namespace

TEST(PrinterDialogMarks, EveryTabStopOfThePrinterDialogAndItsPropertiesShowsAPlainMark)
{
    FocusMarkStyle::Install();
    QTemporaryDir folder;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("report.pdf")));
    QPrintDialog dialog(&printer);
    QStringList printerDialog;
    QStringList properties;
    bool propertiesShown = false;
    ActOnceShown("QPrintDialog", [&](QDialog& shown) {
        printerDialog = WeakMarksOfEveryTab(shown);
        auto* open = shown.findChild<QAbstractButton*>(QStringLiteral("properties"));
        if (!open) {
            shown.reject();
            return;
        }
        ActOnceShown("QPrintPropertiesDialog", [&](QDialog& window) {
            propertiesShown = true;
            properties = WeakMarksOfEveryTab(window);
            window.reject();
            shown.reject();
        });
        open->click();
    });
    dialog.exec();
    EXPECT_EQ(printerDialog.join(u'\n').toStdString(), "");
    EXPECT_TRUE(propertiesShown);
    EXPECT_EQ(properties.join(u'\n').toStdString(), "");
}
