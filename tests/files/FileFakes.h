/*
 * Lets file routines run without a user: the fakes record what they are asked to show in public
 * fields and reply with answers the test sets beforehand. The fixture joins the state and three of
 * the fakes into one FileServices, and a test reads the same objects after the call. The file
 * chooser stays outside the fixture, so a test that needs one creates it.
 */
#pragma once
#include "engine/AppState.h"
#include "files/FileChooser.h"
#include "files/FileServices.h"
#include "files/MessageBoxService.h"
#include "files/PointerControl.h"
#include "support/FakeLanguageTexts.h"

#include <QStringList>

#include <vector>

class FakeMessageBoxes : public MessageBoxService
{
public:
    Answer Show(const QString& message, Icon icon, Buttons buttons) override
    {
        messages.append(message);
        icons.push_back(icon);
        // A box with just an Ok button ignores the preset answer, so an error box returns Ok even
        // while the answer is Yes.
        return buttons == Buttons::Ok ? Answer::Ok : answer;
    }
    bool AskYesNo(const QString& question) override
    {
        questions.append(question);
        return answer == Answer::Yes;
    }
    void Beep() override { ++beeps; }
    QStringList messages;
    std::vector<Icon> icons;
    QStringList questions;
    Answer answer = Answer::Yes;
    int beeps = 0;
};

class FakePointer : public PointerControl
{
public:
    void SetWait() override { waiting = true; }
    void SetDefault() override { waiting = false; }
    bool waiting = false;
};

class FakeFileChooser : public FileChooser
{
public:
    QString Choose(Mode mode, const QString& title, const QString& folder, const QString& fileName, const QString&,
                   const QString&) override
    {
        lastMode = mode;
        lastTitle = title;
        lastFolder = folder;
        lastFileName = fileName;
        return answer;
    }
    QString answer;
    Mode lastMode = Mode::Open;
    QString lastTitle;
    QString lastFolder;
    QString lastFileName;
};

// The application state and the fakes that file routines talk to.
struct FileServicesFixture
{
    AppState state;
    FakeLanguageTexts language;
    FakeMessageBoxes messages;
    FakePointer pointer;
    // Must stay below the members it is built from, since members are initialised in the order of
    // declaration.
    FileServices services{state, language, messages, pointer};
};
