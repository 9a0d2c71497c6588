#pragma once
#include "engine/AppState.h"
#include "files/FileFakes.h"
#include "graphs/common/painting/GraphHost.h"
#include "platform/Clipboard.h"
#include "platform/ColourPicker.h"
#include "platform/ModalPresenter.h"

#include <QAction>
#include <QDialog>
#include <QImage>
#include <QMenu>

#include <functional>

class FakeClipboard : public Clipboard
{
public:
    QString Text() const override { return text; }
    void SetText(const QString& t) override { text = t; }
    void SetImage(const QImage& i) override
    {
        image = i;
        ++images;
    }
    QString text;
    QImage image;
    int images = 0;
};

// Answers every colour dialog with `answer`, or with the starting colour while `answer` is invalid
// (a cancelled dialog); `whileOpen` does what the window system does meanwhile.
class FakeColourPicker : public ColourPicker
{
public:
    QColor PickColour(const QColor& start, QWidget*) override
    {
        starts.push_back(start);
        if (whileOpen)
            whileOpen();
        return answer.isValid() ? answer : start;
    }
    QColor answer;
    std::function<void()> whileOpen;
    std::vector<QColor> starts;
};

// Popup menus and modal dialogs without a person: a menu is dismissed unless `chooseEntry` names
// an entry, which is then triggered as a real menu would; a dialog is rejected unless `workDialog`
// works it and gives the result code.
class ScriptedModalPresenter : public ModalPresenter
{
public:
    QAction* PopUp(QMenu& menu, QPoint at) override
    {
        ++menusShown;
        shownAt = at;
        menuTexts.clear();
        for (QAction* action : menu.actions())
            menuTexts.append(action->text());
        QAction* chosen = nullptr;
        if (chooseEntry >= 0 && chooseEntry < menu.actions().size())
            chosen = menu.actions().at(chooseEntry);
        if (chosen)
            chosen->trigger();
        return chosen;
    }
    int RunModal(QDialog& dialog) override
    {
        ++dialogsShown;
        return workDialog ? workDialog(dialog) : QDialog::Rejected;
    }
    int chooseEntry = -1;
    std::function<int(QDialog&)> workDialog;
    int menusShown = 0;
    QPoint shownAt; // where the last menu popped up, on the screen
    int dialogsShown = 0;
    QStringList menuTexts;
};

// A graph host of fakes, with flags of its own.
struct FakeGraphHost
{
    AppState state;
    FakeFileChooser files;
    FakeMessageBoxes messages;
    FakeClipboard clipboard;
    FakeColourPicker colours;
    ScriptedModalPresenter modal;
    GraphHost Host() { return {&state, &files, &messages, &clipboard, &colours, &modal}; }
};
