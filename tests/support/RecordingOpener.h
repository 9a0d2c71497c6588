#pragma once
#include "platform/DocumentOpener.h"
#include "platform/LinkOpener.h" // which the windows are handed, over this one

#include <QStringList>

#include <utility>
#include <vector>

// Keeps every address it is asked to open instead of opening it, and answers as told: at once, or,
// while answerLater holds, when AnswerNow is called.
struct RecordingOpener : DocumentOpener
{
    void Open(const QString& address, Answer answer) override
    {
        opened << address;
        if (answerLater)
            waiting.push_back(std::move(answer));
        else if (answer)
            answer(opens);
    }
    void AnswerNow()
    {
        for (const Answer& answer : std::exchange(waiting, {}))
            if (answer)
                answer(opens);
    }
    QStringList opened;
    bool opens = true;
    bool answerLater = false;
    std::vector<Answer> waiting;
};
