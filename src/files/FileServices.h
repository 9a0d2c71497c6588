#pragma once
class LanguageTexts;
class MessageBoxService;
class PointerControl;
struct StatoApplicazione;

// What the file routines need around them: the shared flags and the routine/file record of the
// error reporter, the texts, the message boxes and the pointer.
struct FileServices
{
    StatoApplicazione& stato;
    const LanguageTexts& lingua;
    MessageBoxService& messaggi;
    PointerControl& puntatore;
};
