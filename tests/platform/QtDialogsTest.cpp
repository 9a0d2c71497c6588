/*
 * Drives the message box and the file chooser through real modal dialogs. Such a call blocks until
 * its dialog closes, so each test first queues an action with WhenShown and then makes the call;
 * the action runs inside the dialog's own event loop, reads what is shown and ends it. Queued
 * after the call, it would come too late. The filter test opens no dialog, as the conversion to
 * Qt's filter form is a static function.
 */
#include "platform/QtFileChooser.h"
#include "platform/QtMessageBoxService.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

// Runs `act` on the first top-level widget of type T once the modal loop shows it.
template <class T>
void WhenShown(std::function<void(T*)> act)
{
    // `act` is copied, as WhenShown has returned by the time the timer fires. What it captures by
    // reference lives on in the test, which is still blocked in the call.
    QTimer::singleShot(0, [act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<T*>(w); dialog && dialog->isVisible()) {
                act(dialog);
                return;
            }
        ADD_FAILURE() << "no dialog was shown";
    });
}

TEST(QtMessageBoxService, ShowsLinesAndGivesTheAnswer)
{
    QtMessageBoxService boxes(nullptr);
    QString shown;
    QString title;
    WhenShown<QMessageBox>([&](QMessageBox* box) {
        shown = box->text();
        title = box->windowTitle();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(boxes.Show("C:/Box.qmt\rexists\r\nreplace?", MessageBoxService::Icon::Exclamation,
                         MessageBoxService::Buttons::YesNo),
              MessageBoxService::Answer::No);
    // A lone \r and a \r\n each give one line break, with no empty line between.
    EXPECT_EQ(shown, QString("C:/Box.qmt\nexists\nreplace?"));
    EXPECT_EQ(title, QString("Tarvo"));

    WhenShown<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    EXPECT_EQ(boxes.Show("?", MessageBoxService::Icon::Exclamation, MessageBoxService::Buttons::YesNo),
              MessageBoxService::Answer::Yes);
}

// Qt writes each filter's patterns after its description: a description that names them itself
// (the graph picture's) shows them once, and other parentheses stay.
TEST(QtFileChooser, AFilterShowsItsPatternListOnce)
{
    const std::pair<const char*, const char*> cases[] = {
        {"QMT|*.qmt|Tarvo|*.tarvo", "QMT (*.qmt);;Tarvo (*.tarvo)"},
        {"Images Files (*.jpg;*.gif;*.png;*.tif;)|*.jpg;*.gif;*.png;*.tif", "Images Files (*.jpg *.gif *.png *.tif)"},
        {"Report (draft)|*.pdf", "Report (draft) (*.pdf)"},
    };
    for (const auto& [filter, shown] : cases)
        EXPECT_EQ(QtFileChooser::QtFilter(filter).toStdString(), shown) << filter;
}

TEST(QtFileChooser, SavesUnderTheDefaultExtensionWithoutAskingAndReportsCancel)
{
    QTemporaryDir dir;
    // The file exists already, so a question about replacing it would come up here.
    QFile existing(dir.filePath("Box.qmt"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    QtFileChooser chooser(nullptr);
    QString title;
    // The default extension as the project dialogs give it ("*.QMT") or bare.
    for (const char* extension : {"qmt", ".qmt", "*.qmt"}) {
        WhenShown<QFileDialog>([&](QFileDialog* dialog) {
            title = dialog->windowTitle();
            dialog->selectFile(dir.filePath("Box"));
            // QFileDialog's own accept is protected, so it is called by name.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        EXPECT_EQ(chooser.Choose(FileChooser::Mode::Save, "Save As", dir.path(), "", "QMT|*.qmt", extension),
                  dir.filePath("Box.qmt"))
            << extension;
    }
    EXPECT_EQ(title, QString("Save As"));

    WhenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(chooser.Choose(FileChooser::Mode::Open, "Open", dir.path(), "Box.qmt", "QMT|*.qmt", "qmt"), QString());
}

} // namespace
