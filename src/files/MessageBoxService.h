#pragma once
#include <QString>

// The program's message boxes. The real one is a Qt message box titled with the program's name;
// tests script the answers and record the messages.
class MessageBoxService
{
public:
    enum class Icon { Critical, Exclamation, Information, Question };
    enum class Buttons { Ok, YesNo, YesNoCancel };
    enum class Answer { Ok, Yes, No, Cancel };

    virtual ~MessageBoxService() = default;
    // Line breaks in the message may be written as CR, LF or CR LF.
    virtual Answer Show(const QString& message, Icon icon, Buttons buttons) = 0;
    // A question with Yes and No and an empty title; true on Yes.
    virtual bool AskYesNo(const QString& question) = 0;
    virtual void Beep() = 0;
};
