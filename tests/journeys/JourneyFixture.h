#pragma once
#include "app/ProgramRoot.h"
#include "journeys/DialogAnswers.h"

#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QWidget;
class frmFiltro;

// The file the wizard's proposals give, as WizardSavedProject writes it.
inline constexpr const char* kWizardProjectFixture = TARVO_SOURCE_DIR "/tests/fixtures/wizard-three-way.qmt";

// The open dialog takes this path as typed into its name box, and the section choice its OK.
void AnswerTheOpenDialogWith(DialogAnswers& answers, const QString& path);
// The save dialog takes this path typed over the name it proposes; with several, each save dialog
// the next, and the last one from then on.
void AnswerTheSaveDialogWith(DialogAnswers& answers, const QString& path);
void AnswerTheSaveDialogWith(DialogAnswers& answers, const QStringList& paths);

// The real program as a person starts and drives it: the composition root on a fresh home, the
// main window shown at a desktop size, the program's own dialogs answered as they open. A
// journey restarts it as a person would, with the settings the last run wrote at its exit.
class Journey : public ProgramRoot
{
protected:
    Journey();
    ~Journey() override;

    // Starts the program, with these words on its command line besides /s.
    Program& StartProgram(const QStringList& arguments = {}, QSize size = QSize(1280, 800));
    // Exits through the main window's close, which saves the settings and placement.
    void ExitProgram();
    Program& Running() { return *m_program; }

    // Ctrl+N in the menu bar, then Enter in each of the wizard's three dialogs.
    void NewProjectWithTheWizard();
    // A project file with a designed three-way crossover, saved by the program itself: the
    // program started, the wizard's proposals confirmed and the project saved.
    QString WizardSavedProject();
    // The file WizardSavedProject writes, kept in the fixtures (kWizardProjectFixture) and copied
    // into the home: what a journey that needs the project but not its making starts from.
    QString SavedProject();

    // From now on the crossover design dialog is confirmed by a click on its OK.
    void ConfirmTheCrossoverDesignWithOk();
    // A designed project, the program having exited in this layout at this size, so that the next
    // start opens in it (the separate windows chosen in the View menu, the others in the settings).
    QString SavedProjectLeftInLayout(int mode, QSize size);

    // One change confirmed in a window, made as a person makes it: F3, the upper crossover
    // frequency typed, OK; F4, the room volume typed, OK; F2, a click on a driver's parameter cell, the text typed, OK;
    // a click on a filter window's driver picture, a field of the driver editor typed, OK; F7, the text typed at the
    // end of the notes, OK.
    void ConfirmUpperCrossoverFrequency(const QString& text);
    void ConfirmRoomVolume(const QString& text);
    void ConfirmDriversTableCell(int row, int way, const QString& text);
    void ConfirmDriverEditorField(int way, int parameter, const QString& text);
    void ConfirmNotesEnding(const QString& text);

    // A key pressed in the main window's menu bar, as a person presses a shortcut.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A dialog opened by a key, or by `open`, in which `work` is done once it shows; the next one
    // of its class is confirmed with Enter again.
    void InDialog(const char* className, int key, std::function<void(QWidget&)> work);
    void InDialog(const char* className, const std::function<void()>& open, std::function<void(QWidget&)> work);
    // Ctrl+S with this path typed over the proposed name; Ctrl+O of this path, the whole file.
    void SaveWithCtrlS(const QString& path);
    void OpenWithCtrlO(const QString& path);

    // An item of a menu of the menu bar (MainMenus' order), by a click on the menu's button and,
    // once the window system shows the menu, one on the item. Whether the item was clicked.
    bool ChooseByMouse(int menu, QAction* item);
    // Layout ▸ the layout item.
    bool ChooseTheLayoutItemByMouse();

    frmFiltro& Filter(int way);
    // A point of a window on which nothing of it lies but its own background.
    static QPoint EmptyPointOf(QWidget& window);

    DialogAnswers m_answers;
    std::unique_ptr<Program> m_program;
};
