/*
 * Reports one computation error through the box against fakes, then checks the message text, its
 * icon and whether the send callback ran. For each case a new fixture gets the question in its
 * language texts and the answer its message box will give, and the application state is filled
 * before the error is reported. The callback writes to local variables, which are compared with
 * the case afterwards.
 */
#include "FileFakes.h"
#include "files/ErrorReportBox.h"

#include <gtest/gtest.h>

namespace {

TEST(ErrorReportBox, ShowsTheFailureWithRoutineAndFileAndSendsOnlyOnYes)
{
    struct Case
    {
        const char* name;
        QString question;
        MessageBoxService::Answer answer;
        int sent;
        QString asked;
    };
    const Case cases[] = {
        {"language question, Yes", "Send it?", MessageBoxService::Answer::Yes, 1, "Send it?"},
        {"empty entry, No", "", MessageBoxService::Answer::No, 0, "Do you want to send the error report?"},
    };
    for (const Case& c : cases) {
        FileServicesFixture f;
        // An empty text under this key makes the message end with the English default question, as
        // the second case expects.
        f.language.texts = {{310, c.question}};
        f.messages.answer = c.answer;
        int sent = 0;
        // Stays empty while the callback is not run, which the No case relies on.
        QString sentRoutine;
        ErrorReportBox box(f.state, f.language, f.messages,
                           [&](const ComputationError&, const QString& routine, const QString&) {
                               ++sent;
                               sentRoutine = routine;
                           });
        f.state.RoutineCorrente = "CalcolaCurve";
        f.state.FileCorrente = "";
        box.SegnalaErrore({11, "Division by zero"});

        ASSERT_EQ(f.messages.messages.size(), 1) << c.name;
        EXPECT_EQ(f.messages.messages[0],
                  "\r\n- Software Error n\u00B0: 11\r\n- Description: Division by zero\r\n"
                  "- Environment: Tarvo\r\n- Routine: CalcolaCurve\r\n- File: \r\n\r\n"
                      + c.asked)
            << c.name;
        EXPECT_EQ(f.messages.icons[0], MessageBoxService::Icon::Critical) << c.name;
        EXPECT_EQ(sent, c.sent) << c.name;
        EXPECT_EQ(sentRoutine, c.sent ? "CalcolaCurve" : "") << c.name;
    }
}

} // namespace
