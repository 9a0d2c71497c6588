/*
 * Checks how ReportPage moves its cursor and breaks pages, against a surface whose fixed metrics
 * turn each expected position into plain arithmetic. A test sets up the page first, since that
 * begins the document, then moves, prints and compares the recorded places and page numbers. The
 * last test runs StampaIntestazione on such pages and checks what it draws and where it leaves the
 * cursor.
 */
#include "RecordingSurface.h"
#include "engine/Progetto.h"
#include "report/ReportPage.h"
#include "report/ReportPictures.h"
#include "report/StampaIntestazione.h"
#include "support/FakeLanguageTexts.h"

#include <gtest/gtest.h>

namespace {
struct PageTest : testing::Test
{
    // Must stay declared before page, which is constructed from it.
    RecordingSurface surface;
    ReportPage page{surface};

    void SetUpAsTheReport() { ASSERT_TRUE(page.ImpostaPagina(10, 10, 10, 10, 50, 80, 110, QStringLiteral("T"))); }
};
}

TEST_F(PageTest, SetUpTakesDefaultsForZerosAndTheRightLimitFromTheWidth)
{
    ASSERT_TRUE(page.ImpostaPagina(0, 0, 0, 0, 0, 0, 0, QStringLiteral("Doc")));
    EXPECT_EQ(page.MargineSinistro, 10);
    EXPECT_EQ(page.MargineSuperiore, 10);
    EXPECT_EQ(page.ColonneTab, (std::array<int16_t, 3>{30, 60, 80}));
    // The surface is 190 mm wide, so this leaves 10 mm on the right.
    EXPECT_EQ(page.LimiteDestro, 180);
    EXPECT_EQ(surface.documentName, QStringLiteral("Doc"));
}

TEST_F(PageTest, FailedSetUpDrawsNothing)
{
    surface.beginSucceeds = false;
    EXPECT_FALSE(page.ImpostaPagina(10, 10, 10, 10, 50, 80, 110, QString()));
    EXPECT_TRUE(surface.texts.empty());
}

TEST_F(PageTest, StampaTestoPrintsOneLineForEachPieceBetweenPairs)
{
    SetUpAsTheReport();
    page.StampaTesto(QStringLiteral("A\r\n\r\nB"), 30, 50);
    ASSERT_EQ(surface.texts.size(), 2u);
    EXPECT_EQ(surface.texts[0].at, QPointF(30, 50));
    // The empty piece draws nothing but still takes its line: A at 50, a gap at 54, B at 58, and
    // the cursor ends at 62.
    EXPECT_EQ(surface.texts[1].at, QPointF(30, 58));
    EXPECT_DOUBLE_EQ(page.Y(), 62);

    // An empty text draws nothing, yet the cursor still goes to the given height.
    page.StampaTesto(QString(), 20, 70);
    EXPECT_EQ(surface.texts.size(), 2u);
    EXPECT_DOUBLE_EQ(page.Y(), 70);
}

TEST_F(PageTest, TabGoesToTheNextLineOnlyWhenTheColumnIsPassed)
{
    SetUpAsTheReport();
    page.MoveTo(0, 20);
    page.Print(QStringLiteral("abc")); // ends at 6 mm
    page.Tab(4);                       // 6 mm: reached, not passed
    EXPECT_DOUBLE_EQ(page.X(), 6);
    EXPECT_DOUBLE_EQ(page.Y(), 20);
    page.Print(QStringLiteral("d"));
    // The "d" has moved the cursor from 6 to 8 mm, past the column at 6, so this time the tab
    // drops one line of 4 mm.
    page.Tab(4);
    EXPECT_DOUBLE_EQ(page.X(), 6);
    EXPECT_DOUBLE_EQ(page.Y(), 24);
}

TEST_F(PageTest, BreakRightBeforeTheEndAddsNoPage)
{
    SetUpAsTheReport();
    page.PrintLine(QStringLiteral("x"));
    page.PageBreak();
    EXPECT_TRUE(page.ChiudiStampa());
    EXPECT_EQ(surface.log, (QStringList{"begin", "end"}));
}

TEST_F(PageTest, WhatWouldPassTheBottomGoesToANewPageFirst)
{
    SetUpAsTheReport();
    page.MoveTo(0, 262); // one 4 mm line still ends on the limit of 267 mm
    page.PrintLine(QStringLiteral("fits"));
    // The cursor is at 266 now, so another line would end at 270. It goes to the top margin of
    // page 2 and keeps the X set here.
    page.SetX(25);
    page.PrintLine(QStringLiteral("moves"));
    page.MoveTo(0, 266);
    // A rule at 266 is still within 267, so it stays on page 2.
    page.StampaLinea(true, 0);
    EXPECT_EQ(surface.Find("fits")->page, 1);
    EXPECT_EQ(surface.Find("moves")->page, 2);
    EXPECT_EQ(surface.Find("moves")->at, QPointF(25, 10));
    EXPECT_EQ(surface.lines.back().page, 2);

    // A block in columns asks for its room first and moves whole.
    page.MoveTo(0, 260);
    // Three lines need 12 mm, and 260 + 12 passes 267, so the cursor is at the top of page 3
    // before the block is drawn.
    page.KeepTogether(3);
    EXPECT_DOUBLE_EQ(page.Y(), 10);
    page.PrintLine(QStringLiteral("block"));
    EXPECT_EQ(surface.Find("block")->page, 3);
}

TEST_F(PageTest, FailedNewPageIsKeptForTheReport)
{
    surface.failAfterPages = 1;
    SetUpAsTheReport();
    page.PrintLine(QStringLiteral("one"));
    page.PageBreak();
    page.PrintLine(QStringLiteral("two"));
    EXPECT_TRUE(page.Failed());
    // EndDocument succeeds on this surface, so the false comes from the page that failed earlier.
    EXPECT_FALSE(page.ChiudiStampa());
}

TEST_F(PageTest, HeadersLeaveThePositionAtTheRuleAndTheCodeByLanguage)
{
    FakeLanguageTexts texts;
    Progetto project;
    // The three pictures differ in width, so a recorded width tells which one was drawn.
    ReportPictures pictures{QImage(32, 32, QImage::Format_RGB32), QImage(10, 10, QImage::Format_RGB32),
                            QImage(20, 20, QImage::Format_RGB32), Qt::red, QStringLiteral("v1.2.3")};
    for (const auto& [language, codeWidth] :
         {std::pair{QStringLiteral("italiano.lng"), 10}, std::pair{QStringLiteral("english.lng"), 20}}) {
        RecordingSurface s;
        ReportPage p(s);
        ASSERT_TRUE(p.ImpostaPagina(10, 10, 10, 10, 50, 80, 110, QString()));
        StampaIntestazione(p, true, project, texts, pictures, language);
        ASSERT_EQ(s.lines.size(), 1u);
        EXPECT_DOUBLE_EQ(p.X(), 0);
        EXPECT_DOUBLE_EQ(p.Y(), s.lines[0].from.y());
        ASSERT_EQ(s.pictures.size(), 2u); // the icon and the code
        EXPECT_EQ(s.pictures[1].picture.width(), codeWidth);
        EXPECT_EQ(s.pictures[1].place, QRectF(150, 10, 30, 30));
        // The rule stops at 148, short of the code that begins at 150.
        EXPECT_DOUBLE_EQ(s.pictures[1].place.left() - s.lines[0].to.x(), 2);
        const RecordingSurface::Text* version = s.Find(QStringLiteral("v1.2.3"));
        ASSERT_NE(version, nullptr);
        // Six characters of 2 mm make 12 mm, so the text starts at 168.
        EXPECT_DOUBLE_EQ(version->at.x() + 12, 180); // right-aligned at the right limit
    }

    RecordingSurface s;
    ReportPage p(s);
    ASSERT_TRUE(p.ImpostaPagina(10, 10, 10, 10, 50, 80, 110, QString()));
    StampaIntestazione(p, false, project, texts, pictures, QStringLiteral("english.lng"));
    ASSERT_EQ(s.lines.size(), 1u);
    // Without the code in the way, the rule runs on to the right limit.
    EXPECT_EQ(s.lines[0].to.x(), 180);
    EXPECT_DOUBLE_EQ(p.X(), 0);
    EXPECT_DOUBLE_EQ(p.Y(), s.lines[0].from.y());
    EXPECT_EQ(s.pictures.size(), 1u);
}
