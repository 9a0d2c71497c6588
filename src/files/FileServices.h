#pragma once
class LanguageTexts;
class MessageBoxService;
class PointerControl;
struct AppState;

// What the file routines need around them: the shared flags and the routine/file record of the
// error reporter, the texts, the message boxes and the pointer.
struct FileServices
{
    AppState& state;
    const LanguageTexts& language;
    MessageBoxService& messages;
    PointerControl& pointer;
};
