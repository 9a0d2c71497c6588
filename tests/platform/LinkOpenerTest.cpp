#include "files/FileFakes.h"
#include "platform/LinkOpener.h"
#include "support/RecordingOpener.h"

#include <gtest/gtest.h>

namespace {

// A link is handed to the opener; where nothing would show it, one box names where it leads, when
// the opener has answered.
TEST(LinkOpener, NamesWhatALinkLeadsToWhenNothingWouldShowIt)
{
    struct Case
    {
        const char* link;
        const char* message; // after a refusal
    };
    const Case cases[] = {
        {"https://example.org/en", "Page: https://example.org/en"},
        {"http://example.org/box", "Page: http://example.org/box"},
        {"mailto:info@example.org?subject=Tarvo v1.2.3", "Mail: info@example.org"},
        {"mailto://info@example.org", "Mail: info@example.org"}, // as a project's notes write it
        {"MAILTO:info@example.org", "Mail: info@example.org"},
    };
    for (const Case& c : cases) {
        for (const bool opens : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.link).arg(opens).toStdString());
            RecordingOpener opener;
            opener.opens = opens;
            FakeMessageBoxes messages;
            FakeLanguageTexts texts;
            texts.texts = {{324, "Page: %1"}, {326, "Mail: %1"}};
            opener.answerLater = true;
            LinkOpener links(opener, messages, texts);
            links.Open(c.link);
            EXPECT_EQ(opener.opened, QStringList{c.link});
            EXPECT_EQ(messages.messages, QStringList()) << "no box before the answer";
            opener.AnswerNow();
            EXPECT_EQ(messages.messages, opens ? QStringList() : QStringList{c.message});
            if (!opens) {
                EXPECT_EQ(messages.icons.at(0), MessageBoxService::Icon::Information);
            }
        }
    }
}

// An answer that comes after the program's links have gone (the program ends while the desktop
// is still being asked) shows nothing.
TEST(LinkOpener, AnAnswerAfterTheLinksHaveGoneShowsNothing)
{
    RecordingOpener opener;
    opener.opens = false;
    opener.answerLater = true;
    FakeMessageBoxes messages;
    FakeLanguageTexts texts;
    {
        LinkOpener links(opener, messages, texts);
        links.Open("https://example.org/en");
    }
    opener.AnswerNow();
    EXPECT_EQ(messages.messages, QStringList());
}

} // namespace
