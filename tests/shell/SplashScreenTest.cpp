/*
 * Plays the splash screen's fades tick by tick and checks how it opens, closes and looks. Show
 * starts at opacity 0 and each Timer2_Timer adds 9 up to 225; a click, a key, RequestClose or
 * Timer1_Timer turns the fade round, and the window goes away only at the tick that reaches 0. So
 * a test that wants the full opacity runs the fade once before asking for the close, and once more
 * before expecting the window gone. ShowAbout uses the same window as a modal dialog, which waits
 * for the user.
 */
#include "engine/AppState.h"
#include "platform/LinkOpener.h"
#include "shell/frmSplashScreen.h"
#include "support/FakeGraphHost.h"
#include "support/FakeLanguageTexts.h"
#include "support/RecordingOpener.h"
#include "widgets/QrCodePicture.h"
#include "widgets/ReachCheck.h"
#include "widgets/SetTranslucency.h"
#include "widgets/TextFit.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

class SplashScreen : public ::testing::Test
{
protected:
    SplashScreen()
    {
        // Set after the splash has been built, so the window has to read the version when it is
        // shown and not in its constructor.
        state.VersioneProgramma = QStringLiteral("v1.2.3");
        // The timers run, but only the test ticks them, whatever the event loop does meanwhile.
        QObject::disconnect(&splash.Timer1, &QTimer::timeout, nullptr, nullptr);
        // Disconnecting instead of stopping leaves the timers' intervals and running state real,
        // so the tests can still check them.
        QObject::disconnect(&splash.Timer2, &QTimer::timeout, nullptr, nullptr);
    }

    // The opacities applied by the fade's ticks until it stops; the tick that stops it applies none.
    std::vector<int> RunFade()
    {
        std::vector<int> applied;
        // A whole fade takes 26 ticks, 25 that apply an opacity and one that stops it. The guard
        // ends the loop if a fade never stops.
        for (int guard = 0; splash.FadeRunning() && guard < 100; ++guard) {
            splash.Timer2_Timer();
            // Asked again after the tick, to leave out the one that stops the fade and computes
            // 234 or 0 without applying it.
            if (splash.FadeRunning())
                applied.push_back(splash.AppliedOpacity());
        }
        return applied;
    }

    static std::vector<int> Steps(int from, int to, int step)
    {
        std::vector<int> values;
        // Both ends are included: from 9 to 225 by 9 gives 25 values. The step must not be 0, or
        // the loop would not move.
        for (int v = from; step > 0 ? v <= to : v >= to; v += step)
            values.push_back(v);
        return values;
    }

    AppState state;
    QString language = QStringLiteral("english.lng");
    RecordingOpener opener;
    ScriptedModalPresenter modal;
    FakeMessageBoxes messages;
    FakeLanguageTexts texts;
    LinkOpener links{opener, messages, texts};
    // The two codes are drawn from different texts, so comparing images tells which one is shown.
    QImage ita = QrCodePicture(QStringLiteral("https://www.example.org/tarvo"));
    QImage eng = QrCodePicture(QStringLiteral("https://www.example.org/en/tarvo"));
    // Declared last, so everything it is given is built before it and destroyed after it. The
    // language comes through a function, which lets a test change the member and use the same
    // window again.
    frmSplashScreen splash{{state, [this] { return language; }, links, modal, messages, ita, eng}};
};

TEST_F(SplashScreen, FadesInToTwoTwentyFiveThenOutToItsCloseAtZero)
{
    splash.Show();
    EXPECT_TRUE(splash.IsVisible());
    EXPECT_EQ(splash.AppliedOpacity(), 0);
    EXPECT_TRUE(splash.AutomaticCloseArmed());
    EXPECT_EQ(splash.Timer1.interval(), 3000);
    EXPECT_EQ(splash.Timer2.interval(), 7);
    EXPECT_EQ(RunFade(), Steps(9, 225, 9));
    EXPECT_EQ(splash.Opacity(), 234); // computed, never applied
    EXPECT_EQ(splash.AppliedOpacity(), 225);

    splash.RequestClose(); // refused: the fade-out starts
    EXPECT_TRUE(splash.IsVisible());
    // The fade-out steps down from the computed 234, so its first tick applies 225 a second time.
    EXPECT_EQ(RunFade(), Steps(225, 9, -9));
    EXPECT_FALSE(splash.IsVisible());
    EXPECT_EQ(splash.Opacity(), 0);
    EXPECT_FALSE(splash.AutomaticCloseArmed());
}

TEST_F(SplashScreen, AClickDuringTheFadeInFadesOutFromWhereItGotAndASecondChangesNothing)
{
    for (bool secondClick : {false, true}) {
        SCOPED_TRACE(secondClick);
        splash.Show();
        // Five ticks of 9 bring the opacity to 45, well short of the end of the fade-in.
        for (int i = 0; i < 5; ++i)
            splash.Timer2_Timer();
        EXPECT_EQ(splash.AppliedOpacity(), 45);
        // Raised by hand, to see that the click lowers it.
        state.DialogoModaleAperto = true;
        QTest::mouseClick(splash.imgGround, Qt::LeftButton);
        EXPECT_FALSE(state.DialogoModaleAperto);
        EXPECT_TRUE(splash.IsVisible());
        std::vector<int> applied;
        int ticks = 0;
        // Ticked here and not through RunFade, because the second click has to fall in the middle
        // of the fade and the ticks are counted.
        while (splash.IsVisible() && ticks < 100) {
            if (secondClick && ticks == 2)
                QTest::mouseClick(splash.lblNome, Qt::LeftButton);
            splash.Timer2_Timer();
            ++ticks;
            if (splash.IsVisible())
                applied.push_back(splash.AppliedOpacity());
        }
        // From 45 the ticks apply 36, 27, 18 and 9. The second click comes at 27 and must neither
        // restart the fade nor hurry it.
        EXPECT_EQ(applied, Steps(36, 9, -9));
        EXPECT_EQ(ticks, 5); // closed by the fifth tick, at the computed 0
        EXPECT_FALSE(splash.FadeRunning());
    }
}

TEST_F(SplashScreen, ClosesItselfOnAKeyAndOnTheAutomaticClose)
{
    for (bool key : {true, false}) {
        splash.Show();
        RunFade();
        if (key)
            QTest::keyClick(&splash, Qt::Key_A);
        else
            splash.Timer1_Timer();
        // The fade-in has already stopped, so a running fade here is the fade-out just begun.
        EXPECT_TRUE(splash.FadeRunning());
        RunFade();
        EXPECT_FALSE(splash.IsVisible());
    }
}

TEST_F(SplashScreen, AboutModeShowsTheLanguagesQrCodeAndWaitsForTheUser)
{
    struct Case
    {
        const char* language;
        bool italian;
    };
    // The name must match exactly to give the Italian code: Italiano.lng with a capital gets the
    // English one, as any other language here does.
    for (const Case& c : {Case{"italiano.lng", true}, Case{"english.lng", false}, Case{"Italiano.lng", false},
                          Case{"deutsch.lng", false}}) {
        SCOPED_TRACE(c.language);
        language = QString::fromLatin1(c.language);
        // The splash of the start first, closed, then the about window on the same instance.
        splash.Show();
        RunFade();
        splash.RequestClose();
        RunFade();
        ASSERT_FALSE(splash.IsVisible());

        // Filled in while the window is open, since ShowAbout has lowered the flags and hidden the
        // window by the time it returns.
        bool flagsWhileShown = false;
        bool qrShown = false;
        QImage qr;
        std::vector<int> fadeIn, fadeOut;
        modal.workDialog = [&](QDialog& dialog) {
            dialog.show();
            flagsWhileShown = state.ModalitaInformazioni && state.DialogoModaleAperto;
            // isHidden looks at the picture's own setting, whereas isVisible would also depend on
            // its parents.
            qrShown = !splash.picQrCode->isHidden();
            qr = splash.picQrCode->pixmap().toImage();
            EXPECT_FALSE(splash.AutomaticCloseArmed());
            fadeIn = RunFade();
            // Escape does not end the dialog at once; it starts the fade-out, and the window
            // closes when that has run.
            QTest::keyClick(&dialog, Qt::Key_Escape);
            fadeOut = RunFade();
            return dialog.result();
        };
        splash.ShowAbout();
        EXPECT_TRUE(flagsWhileShown);
        EXPECT_TRUE(qrShown);
        // Both sides are brought to one format, as the trip through a pixmap may change how the
        // pixels are stored.
        EXPECT_EQ(qr.convertToFormat(QImage::Format_RGB32),
                  (c.italian ? ita : eng).convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(fadeIn, Steps(9, 225, 9));
        EXPECT_EQ(fadeOut, Steps(225, 9, -9));
        EXPECT_FALSE(splash.IsVisible());
        EXPECT_FALSE(state.ModalitaInformazioni);
        EXPECT_FALSE(state.DialogoModaleAperto);
        EXPECT_EQ(splash.lblDescrizione->text().startsWith(QStringLiteral("Simulazione")), c.italian);
        // The lead-in and the credit read as one sentence of the window's language.
        EXPECT_EQ(splash.lblAutori->text().toStdString(),
                  c.italian ? "Progettato dal suo primo autore e dal gruppo Velto"
                            : "Designed by its first author and the Velto team");
    }
}

TEST_F(SplashScreen, TheVersionAndTheQrCodeTakeNoClicks)
{
    modal.workDialog = [&](QDialog& dialog) {
        dialog.show();
        splash.Timer2_Timer();
        QTest::mouseClick(splash.lblVersione, Qt::LeftButton);
        QTest::mouseClick(splash.picQrCode, Qt::LeftButton);
        splash.Timer2_Timer();
        // Two ticks of 9. Had either click been taken, the second tick would have gone down from 9
        // instead of up.
        EXPECT_EQ(splash.AppliedOpacity(), 18); // still fading in
        EXPECT_TRUE(state.DialogoModaleAperto);
        EXPECT_TRUE(opener.opened.isEmpty());
        splash.Timer1_Timer(); // not armed in about mode; here only to end the test
        RunFade();
        return 0;
    };
    splash.ShowAbout();
    EXPECT_FALSE(splash.IsVisible());
}

TEST_F(SplashScreen, TheAuthorsLineIsTheMailLink)
{
    splash.Show();
    // Built by hand and sent straight to each label, so the test does not depend on where the real
    // pointer is.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(splash.lblAutori, &move);
    EXPECT_TRUE(splash.lblAutori->font().underline());
    EXPECT_TRUE(splash.lblOmbraAutori->font().underline());
    QApplication::sendEvent(splash.lblNome, &move);
    EXPECT_TRUE(splash.lblAutori->font().underline()); // only the background removes it
    QApplication::sendEvent(splash.imgGround, &move);
    EXPECT_FALSE(splash.lblAutori->font().underline());

    state.DialogoModaleAperto = true;
    QTest::mouseClick(splash.lblAutori, Qt::LeftButton);
    // The subject carries the version set in the fixture, so a mail tells which program it is
    // about.
    EXPECT_EQ(opener.opened, QStringList{QStringLiteral("mailto:info@example.org?subject=Tarvo v1.2.3")});
    EXPECT_FALSE(state.DialogoModaleAperto);
    EXPECT_TRUE(splash.FadeRunning()); // fading out
    RunFade();
    EXPECT_FALSE(splash.IsVisible());
}

// Where nothing on the system writes mail, the click names the address in a box, and the window
// goes as after any click.
TEST_F(SplashScreen, TheMailLinkThatNothingWouldWriteIsNamedInABox)
{
    texts.texts[326] = "No mail program: %1";
    // Makes the opener report failure, as a system without a mail program would; the address takes
    // the place of %1 in the box.
    opener.opens = false;
    splash.Show();
    QTest::mouseClick(splash.lblAutori, Qt::LeftButton);
    // (this platform may also have said once that the window cannot fade)
    EXPECT_EQ(messages.messages.filter(QStringLiteral("mail")),
              QStringList{QStringLiteral("No mail program: info@example.org")});
    EXPECT_TRUE(splash.FadeRunning());
    RunFade();
    EXPECT_FALSE(splash.IsVisible());
}

TEST_F(SplashScreen, ShowsItsTextsWithShadowsTwoPixelsOff)
{
    splash.Show();
    EXPECT_EQ(splash.lblNome->text(), "Tarvo-Qs");
    EXPECT_EQ(splash.lblVersione->text(), "v1.2.3");
    // QRect::right is the last pixel inside, hence the 1 added; 9315 / 15 = 621.
    EXPECT_EQ(splash.lblVersione->geometry().right() + 1, 621); // 9315 twips
    EXPECT_EQ(splash.lblCopyright->text(), QStringLiteral("Copyright \u00A9 2026 Velto"));
    for (auto [label, shadow] :
         {std::pair{splash.lblNome, splash.lblOmbraNome}, std::pair{splash.lblVersione, splash.lblOmbraVersione},
          std::pair{splash.lblDescrizione, splash.lblOmbraDescrizione}}) {
        EXPECT_EQ(shadow->text(), label->text());
        EXPECT_EQ(shadow->pos(), label->pos() + QPoint(2, 2));
    }
    EXPECT_EQ(splash.lblNome->pos(), QPoint(20, 128));
}

// The program's text-fitting rule leaves the lettering as designed: each text at its own size, its
// shadow at the same size two pixels off, all of it whole inside the window, in both languages.
TEST_F(SplashScreen, KeepsEachTextAndItsShadowAtTheDesignedSizeUnderTheFitRule)
{
    for (const char* file : {"english.lng", "italiano.lng"}) {
        SCOPED_TRACE(file);
        language = QString::fromLatin1(file);
        splash.Show();
        // Applied after Show, when the version is already in its label, so the rule measures the
        // texts the user sees.
        FitTexts(splash);
        struct Text
        {
            QLabel* label;
            QLabel* shadow;
            double points;
        };
        for (const Text& text :
             {Text{splash.lblNome, splash.lblOmbraNome, 63.75}, Text{splash.lblAutori, splash.lblOmbraAutori, 15.75},
              Text{splash.lblDescrizione, splash.lblOmbraDescrizione, 15.75},
              Text{splash.lblCopyright, splash.lblOmbraCopyright, 14.25},
              Text{splash.lblVersione, splash.lblOmbraVersione, 13.5}}) {
            SCOPED_TRACE(text.label->objectName().toStdString());
            // Exact comparison works here because quarters such as 63.75 have an exact binary
            // value.
            EXPECT_EQ(text.label->font().pointSizeF(), text.points);
            EXPECT_EQ(text.shadow->font(), text.label->font());
            EXPECT_EQ(text.shadow->geometry(), text.label->geometry().translated(2, 2));
            // The shadow reaches two pixels further right and down than its text, so checking it
            // covers the text's own right and bottom edges.
            EXPECT_TRUE(splash.rect().contains(text.shadow->geometry()));
        }
        for (const TextFitFault& fault : FindTextFitFaults(splash))
            ADD_FAILURE() << Describe(fault).toStdString();
        for (const TextFitFault& fault : FindReachFaults(splash))
            ADD_FAILURE() << Describe(fault).toStdString();
        // Closes the window fully, so the next language starts from a fresh Show.
        splash.RequestClose();
        RunFade();
    }
}

TEST_F(SplashScreen, IsCutToARoundedRectangle)
{
    EXPECT_EQ(splash.size(), QSize(640, 480));
    const QRegion mask = splash.mask();
    EXPECT_EQ(mask.boundingRect(), QRect(0, 0, 640, 480));
    // The corners are quarters of a 20-pixel circle.
    for (QPoint out : {QPoint(0, 0), QPoint(2, 2), QPoint(6, 0), QPoint(639, 0), QPoint(0, 479), QPoint(639, 479),
                       QPoint(637, 477), QPoint(0, 6)})
        EXPECT_FALSE(mask.contains(out)) << out.x() << "," << out.y();
    // These lie just inside the curve. With a radius of 10, the middle of pixel 3,3 is 6.5 from
    // the circle's centre each way, about 9.2 in all, while that of 2,2 is 7.5 each way, about
    // 10.6, and falls outside.
    for (QPoint in : {QPoint(3, 3), QPoint(7, 0), QPoint(0, 7), QPoint(10, 0), QPoint(320, 0), QPoint(0, 240),
                      QPoint(639, 240), QPoint(320, 479), QPoint(636, 476), QPoint(632, 479)})
        EXPECT_TRUE(mask.contains(in)) << in.x() << "," << in.y();

    splash.RitagliaForm(2.0f);
    EXPECT_EQ(splash.mask(), mask); // above 1 counts as 1
    // Half the size, kept centred: (640 - 320) / 2 = 160 and (480 - 240) / 2 = 120.
    splash.RitagliaForm(0.5f);
    EXPECT_EQ(splash.mask().boundingRect(), QRect(160, 120, 320, 240));
}

TEST_F(SplashScreen, AWindowThatCannotFadeSaysSoOnceAndStillOpensAndCloses)
{
    if (PlatformHasWindowOpacity())
        GTEST_SKIP() << "this windowing system shows opacity";
    splash.Show();
    RunFade();
    splash.RequestClose();
    RunFade();
    // A second opening of the same window, after dozens of opacity changes; the message must still
    // have come just once.
    splash.Show();
    RunFade();
    EXPECT_EQ(messages.messages.size(), 1);
    EXPECT_TRUE(messages.messages.value(0).contains(QStringLiteral(" Source : SetTranslucency")));
    EXPECT_TRUE(splash.IsVisible());
}

} // namespace
