/*
 * Runs the program inside the test and works it as a person would, with keys, clicks and answers
 * to its dialogs. The answers are kept by dialog class name in m_answers and must be in place
 * before the key or click that opens the dialog; the constructor sets defaults, and the Confirm
 * methods swap one in for a single dialog through InDialog. A journey starts with StartProgram,
 * since the other steps act on the running program, and ExitProgram or the destructor takes it
 * down. Files are written to the fixture's own home directory.
 */
#include "journeys/JourneyFixture.h"

#include "editors/crossover/frmCalcoloCrossover2.h"
#include "editors/crossover/frmFiltro.h"
#include "editors/drivers/frmLoudspeaker.h"
#include "editors/drivers/frmLoudspeakers.h"
#include "editors/drivers/frmSistema.h"
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "files/QmtProjectFile.h"
#include "files/ui/frmProprieta.h"
#include "files/ui/frmSceltaSezioni.h"
#include "journeys/UserInput.h"
#include "shell/CustomMenu.h"
#include "shell/MainMenus.h"
#include "shell/MenuStripPanel.h"
#include "support/FileBytes.h"
#include "support/Patience.h"
#include "support/WindowPeer.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// The file dialog's name box, once the dialog holds the keyboard: under a window manager on X a
// dialog becomes the active window a moment after it shows, and keys typed before go elsewhere.
QLineEdit* FileNameBoxOnceActive(QWidget& dialog)
{
    // The result is dropped on purpose: if the dialog does not become active within the patience,
    // the keys are tried all the same.
    static_cast<void>(QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; }, kPatienceMs));
    return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

} // namespace

void AnswerTheOpenDialogWith(DialogAnswers& answers, const QString& path)
{
    answers.On(QStringLiteral("QFileDialog"), [path](QWidget& dialog) {
        auto* name = FileNameBoxOnceActive(dialog);
        ASSERT_NE(name, nullptr);
        name->setFocus();
        QTest::keyClicks(name, path);
        PressKey(&dialog, Qt::Key_Return);
    });
    // Opening a file may also ask through this window, so its answer is set along with the path.
    answers.On(QStringLiteral("frmSceltaSezioni"),
               [](QWidget& dialog) { ClickOn(static_cast<frmSceltaSezioni&>(dialog).cmdOk); });
}

void AnswerTheSaveDialogWith(DialogAnswers& answers, const QString& path)
{
    // Wrapped in a list to reach the other overload; every save dialog then gets this one path.
    AnswerTheSaveDialogWith(answers, QStringList{path});
}

void AnswerTheSaveDialogWith(DialogAnswers& answers, const QStringList& paths)
{
    // The answer is copied for each dialog: the count of dialogs answered is shared.
    answers.On(QStringLiteral("QFileDialog"), [paths, next = std::make_shared<qsizetype>(0)](QWidget& dialog) {
        // The last path serves all further dialogs: with two paths, dialogs one to four get items
        // 0, 1, 1 and 1. The list must not be empty, as the index would then be -1.
        const QString path = paths.at(std::min((*next)++, paths.size() - 1));
        auto* name = FileNameBoxOnceActive(dialog);
        ASSERT_NE(name, nullptr);
        name->setFocus();
        // Selected first, so that the typed path replaces a name already in the box instead of
        // joining it.
        name->selectAll();
        QTest::keyClicks(name, path);
        PressKey(&dialog, Qt::Key_Return);
    });
}

Journey::Journey()
{
    // The journeys answer the dialogs themselves.
    m_boxCloser.stop();
    // Enter takes each dialog's default button, as a person confirming the proposals would.
    for (const char* name : {"frmProprieta", "frmCalcoloCrossover2", "frmSistema"})
        m_answers.On(QString::fromUtf8(name), [](QWidget& dialog) { PressKey(&dialog, Qt::Key_Return); });
    // A question whether to save the project first: No.
    m_answers.On(QStringLiteral("QMessageBox"), [](QWidget& dialog) {
        auto& box = static_cast<QMessageBox&>(dialog);
        // Pressed as the button itself, not by a mouse click at its place: on a busy machine
        // without a window manager such a click at times did not reach the button, and the box,
        // answered once, stayed open with the journey waiting on it.
        if (QAbstractButton* no = box.button(QMessageBox::No))
            no->click();
        else
            box.close();
    });
}

Journey::~Journey()
{
    // The program is destroyed here, ahead of the fixture's members, because it was built from
    // m_setup and m_window.
    m_program.reset();
    Settle();
}

Program& Journey::StartProgram(const QStringList& arguments, QSize size)
{
    // The earlier program goes before the new one is built, so the two never exist side by side.
    m_program.reset();
    Settle();
    m_window.arguments = arguments;
    m_window.arguments << QStringLiteral("/s");
    m_program = std::make_unique<Program>(m_setup, m_window);
    m_program->Start();
    m_program->MainWindow().resize(size);
    m_program->MainWindow().show();
    QApplication::setActiveWindow(&m_program->MainWindow());
    Settle();
    return *m_program;
}

void Journey::ExitProgram()
{
    // Closing the main window first lets the program go through its own ending, which a bare reset
    // of m_program skips. Afterwards m_program is null until StartProgram is called again.
    m_program->MainWindow().close();
    Settle();
    m_program.reset();
    Settle();
}

void Journey::NewProjectWithTheWizard()
{
    PressKeyIn(&m_program->Strip().CustomMenu1(), Qt::Key_N, Qt::ControlModifier);
    Settle();
}

QString Journey::WizardSavedProject()
{
    const QString path = m_home.filePath(QStringLiteral("three-way.qmt"));
    StartProgram();
    NewProjectWithTheWizard();
    // Saved by a direct call, so no save dialog needs an answer; the program is then dropped
    // without closing its window.
    EXPECT_TRUE(SalvaQMT(m_program->Core().Files, path, m_program->Core().State.ProgettoCorrente));
    m_program.reset();
    Settle();
    return path;
}

QString Journey::SavedProject()
{
    // The same name as in WizardSavedProject, so within one journey each of the two overwrites the
    // other's file.
    const QString path = m_home.filePath(QStringLiteral("three-way.qmt"));
    // Written anew (not copied with the checkout's permissions), over an earlier one.
    const QByteArray bytes = ReadFileBytes(QString::fromUtf8(kWizardProjectFixture));
    EXPECT_FALSE(bytes.isEmpty()) << kWizardProjectFixture;
    EXPECT_TRUE(WriteFileBytes(path, bytes)) << path.toStdString();
    return path;
}

void Journey::ConfirmTheCrossoverDesignWithOk()
{
    // Takes the place of the constructor's Enter for this dialog, and holds until another answer
    // is set, as ConfirmUpperCrossoverFrequency does when it puts Enter back.
    m_answers.On(QStringLiteral("frmCalcoloCrossover2"),
                 [](QWidget& dialog) { ClickOn(ControlsOf(static_cast<frmCalcoloCrossover2&>(dialog)).cmdOk); });
}

QString Journey::SavedProjectLeftInLayout(int mode, QSize size)
{
    const QString project = SavedProject();
    ConfirmTheCrossoverDesignWithOk();
    StartProgram({project}, size);
    // The separate windows are chosen through their menu item; any other mode is written straight
    // into the environment, just before the program ends.
    if (mode == ModoFinestreSeparate) {
        Key(Qt::Key_F3); // the View menu comes with a design
        m_program->Strip().Menus().mnuVisualizzaFinestre->trigger();
        Settle();
    } else {
        m_program->Core().State.Environment(EnvLayout) = Variant::Integer32(mode);
    }
    ExitProgram();
    return project;
}

void Journey::ConfirmUpperCrossoverFrequency(const QString& text)
{
    InDialog("frmCalcoloCrossover2", Qt::Key_F3, [text](QWidget& dialog) {
        auto& design = static_cast<frmCalcoloCrossover2&>(dialog);
        TypeWhole(ControlsOf(design).txtFt[0], text);
        ClickOn(ControlsOf(design).cmdOk);
    });
}

void Journey::ConfirmRoomVolume(const QString& text)
{
    InDialog("frmSistema", Qt::Key_F4, [text](QWidget& dialog) {
        auto& geometry = static_cast<frmSistema&>(dialog);
        TypeWhole(ControlsOf(geometry).txtVolumeAmbiente, text);
        ClickOn(ControlsOf(geometry).cmdOk);
    });
}

void Journey::ConfirmDriversTableCell(int row, int way, const QString& text)
{
    InDialog("frmLoudspeakers", Qt::Key_F2, [row, way, text](QWidget& dialog) {
        auto& table = static_cast<frmLoudspeakers&>(dialog);
        QTableWidget& grid = *table.MSFlexGrid1;
        // visualRect gives viewport coordinates, hence the click on the viewport and not on the
        // table. The click comes before the typing because the text goes into the table's cell
        // editor.
        ClickOn(grid.viewport(), grid.visualRect(grid.model()->index(row, frmLoudspeakers::ColumnOf(way))).center());
        TypeWhole(table.Editor(), text);
        ClickOn(table.cmdOk);
    });
}

void Journey::ConfirmDriverEditorField(int way, int parameter, const QString& text)
{
    // This dialog opens by a click on the speaker picture of the way's filter window, not by a
    // function key, hence the overload that takes an opening action.
    InDialog(
        "frmLoudspeaker", [this, way] { ClickOn(ControlsOf(Filter(way)).imgSpeaker1); },
        [parameter, text](QWidget& dialog) {
            auto& editor = static_cast<frmLoudspeaker&>(dialog);
            TypeWhole(editor.Field(parameter), text);
            ClickOn(ControlsOf(editor).cmdOk);
        });
}

void Journey::ConfirmNotesEnding(const QString& text)
{
    InDialog("frmProprieta", Qt::Key_F7, [text](QWidget& dialog) {
        auto& properties = static_cast<frmProprietà&>(dialog);
        properties.rtbNote->setFocus(Qt::OtherFocusReason);
        // The cursor goes to the end so that the text is added after the notes already there.
        properties.rtbNote->moveCursor(QTextCursor::End);
        QTest::keyClicks(properties.rtbNote, text);
        ClickOn(properties.cmdOk);
    });
}

void Journey::Key(int key, Qt::KeyboardModifiers modifiers)
{
    // Keys are sent to the menu strip's widget, whichever control holds the keyboard.
    PressKeyIn(&Running().Strip().CustomMenu1(), key, modifiers);
}

void Journey::InDialog(const char* className, int key, std::function<void(QWidget&)> work)
{
    InDialog(
        className, [this, key] { Key(key); }, std::move(work));
}

void Journey::InDialog(const char* className, const std::function<void()>& open, std::function<void(QWidget&)> work)
{
    // The work must be set before open() runs, because the dialog is answered while open() is
    // still under way. Afterwards plain Enter is set, not the answer that stood before: one from
    // ConfirmTheCrossoverDesignWithOk is lost after an InDialog on the same class.
    m_answers.On(QString::fromLatin1(className), std::move(work));
    open();
    m_answers.On(QString::fromLatin1(className), [](QWidget& dialog) { PressKey(&dialog, Qt::Key_Return); });
}

void Journey::SaveWithCtrlS(const QString& path)
{
    // This answer stays set after the save, so a later save dialog gets the same path unless
    // another is given.
    AnswerTheSaveDialogWith(m_answers, path);
    Key(Qt::Key_S, Qt::ControlModifier);
}

void Journey::OpenWithCtrlO(const QString& path)
{
    AnswerTheOpenDialogWith(m_answers, path);
    Key(Qt::Key_O, Qt::ControlModifier);
}

// The click on the bar may not return while the menu is open, so a timer started beforehand picks
// the item from within the menu's event loop. The result is false when the expected menu was never
// seen open and exposed.
bool Journey::ChooseByMouse(int menu, QAction* item)
{
    CustomMenu& bar = Running().Strip().CustomMenu1();
    QMenu* shown = Running().Strip().Menus().mnuMenu[menu];
    bool clicked = false;
    QTimer chooser;
    chooser.setInterval(20);
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        if (clicked || QApplication::activePopupWidget() != shown || !shown->windowHandle()
            || !shown->windowHandle()->isExposed())
            return;
        // Set before the click, since choosing the item can run an event loop in which the timer
        // fires again; a second click would then follow.
        clicked = true;
        ClickOn(shown, shown->actionGeometry(item).center());
    });
    chooser.start();
    // Aims at the middle of the menu's button: with a left edge of 80 and a width of 40, x is 100.
    ClickOn(&bar, QPoint(bar.ButtonLeft(menu) + CustomMenu::ButtonWidth() / 2, CustomMenu::ButtonHeight() / 2));
    chooser.stop();
    return clicked;
}

bool Journey::ChooseTheLayoutItemByMouse()
{
    return ChooseByMouse(MainMenus::ViewMenu, Running().Strip().Menus().mnuVisualizzaFinestre);
}

frmFiltro& Journey::Filter(int way)
{
    frmFiltro* window = m_program->FilterWindows().FinestraFiltro(way);
    EXPECT_NE(window, nullptr) << way;
    return *window;
}

QPoint Journey::EmptyPointOf(QWidget& window)
{
    // Tries points three pixels apart, row by row, from a third of the width and half the height,
    // keeping clear of the last four pixels at the right and bottom. In a window of 300 by 200 the
    // first are 100,100 and 103,100.
    for (int y = window.height() / 2; y < window.height() - 4; y += 3)
        for (int x = window.width() / 3; x < window.width() - 4; x += 3)
            if (!window.childAt(x, y))
                return {x, y};
    // The test is marked as failed, yet the caller still gets a point, the centre, where a child
    // may lie.
    ADD_FAILURE() << "no empty point in " << window.metaObject()->className();
    return window.rect().center();
}
