/*
 * Opens the compensation-network window on a three-way project and compares its texts, enabled
 * panels, colours and schematic with what the engine and the project give. The CompensationView
 * struct owns the project fixture and the factory that builds the view. A test changes the project
 * or the way colours first and then calls Open, because the checks read the widgets straight after
 * opening. Expected numbers come from the engine run on a copy of the state, so working them out
 * leaves the project under test alone.
 */
#include "editors/crossover/CompensationSchematic.h"
#include "editors/crossover/CompensationViewFactory.h"
#include "editors/crossover/FilterWindowFixture.h"
#include "engine/CompensationNetworks.h"
#include "engine/CurvaGrafico.h"
#include "engine/NumericHelpers.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "support/LocaleScope.h"
#include "widgets/QtColour.h"
#include "widgets/ResultsColours.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The designed three-way project of the filter-window fixture with real drivers.
struct CompensationView
{
    CompensationView()
    {
        // The three ways get different data, so a panel filled from the wrong way shows wrong
        // numbers: ParLe becomes 0.4, 1.4 and 2.4, and ParFs 1000, 200 and about 111.
        const float re[] = {6.2f, 7.5f, 3.6f};
        for (int16_t w = 0; w < WayCount; ++w) {
            VariantArray& params = f.m.P().Altoparlante(w).Parametro;
            params(ParRe) = Variant::Single(re[w]);
            params(ParLe) = Variant::Single(0.4f + w);
            params(ParFs) = Variant::Single(1000.0f / (1 + 4 * w));
            params(ParQts) = Variant::Single(0.4f);
            params(ParQms) = Variant::Single(3.5f);
        }
    }
    std::unique_ptr<frmReteCompensazione> Open() { return factory.Create(); }
    // The five value texts of a way's panel, top to bottom.
    static QStringList Values(const frmReteCompensazione& view, int way)
    {
        QStringList texts;
        // This order has to match the parameter list in Expected, since the two string lists are
        // compared position by position.
        for (const auto* labels : {&view.lblR, &view.lblCe, &view.lblCm, &view.lblLm, &view.lblRm})
            texts << (*labels)[way]->text();
        return texts;
    }
    // What the engine computes for the project as it is, at two decimals.
    QStringList Expected(int way)
    {
        // The engine writes its results into the state it is given, hence the copy.
        AppState copy = f.m.state;
        CalcolaReteCompensazione(copy, f.m.reporter);
        QStringList texts;
        for (int parameter : {ViaZobelR, ViaZobelC, ViaNotchC, ViaNotchL, ViaNotchR})
            texts << FormatDecimals(copy.ProgettoCorrente.Via(way).Parametro(parameter).ToDouble(), 2);
        return texts;
    }

    // The fixture comes before the factory because members are built in declaration order, and the
    // factory's initialiser already takes the engine, windows and shared parts from it.
    FilterWindowFixture f;
    CompensationViewFactory factory{{f.m.engine, f.windows, f.shared}, nullptr};
};

TEST(CompensationView, ShowsTheEnginesNetworksAtTwoDecimalsInTheUsersFormat)
{
    // Set before the view opens and kept to the end of the test, so the view and Expected format
    // their numbers under the same locale.
    const LocaleScope italian(QLocale(QLocale::Italian, QLocale::Italy));
    CompensationView t;
    t.f.m.P().Altoparlante(1).Parametro(ParRe) = Variant::Single(0.8f);
    t.f.m.P().Altoparlante(2).Parametro(ParRe) = Variant::Single(0);
    const auto view = t.Open();
    for (int w = 0; w < WayCount; ++w)
        EXPECT_EQ(CompensationView::Values(*view, w), t.Expected(w)) << w;
    EXPECT_TRUE(CompensationView::Values(*view, 0).at(0).contains(u',')) << "a comma under it_IT";
    EXPECT_EQ(CompensationView::Values(*view, 1).at(0), "0,90") << "Re 0.8 shown normally";
    // A driver whose Re is 0 yields zero in all five texts rather than an error or a blank.
    EXPECT_EQ(CompensationView::Values(*view, 2), QStringList(5, "0,00"));
    for (int w = 0; w < WayCount; ++w)
        EXPECT_EQ(view->lblR[w]->isEnabled(), w != 2) << "only the driver without Re is greyed";
}

// Drivers whose data take a network beyond the numbers show it named, never as a number it is not.
TEST(CompensationView, ANetworkBeyondTheNumbersIsNamedNotShownAsANumber)
{
    CompensationView v;
    // 1e-45f rounds to the smallest positive float, about 1.4e-45. It is therefore not zero, yet
    // the two notch parts derived from it no longer fit a finite number.
    v.f.m.P().Altoparlante(0).Parametro(ParFs) = Variant::Single(1e-45f);
    const auto view = v.Open();
    EXPECT_EQ(view->lblCm[0]->text(), QStringLiteral("INF"));
    EXPECT_EQ(view->lblLm[0]->text(), QStringLiteral("INF"));
}

TEST(CompensationView, PanelCaptionsReadOnTheirWayColours)
{
    CompensationView t;
    t.f.windows.SetWayColour(0, 0x202020); // dark: white caption
    t.f.windows.SetWayColour(1, 0xF0F0F0); // light: black caption
    const auto view = t.Open();
    const auto captionColour = [&](int way) { return view->lblRete[way]->palette().color(QPalette::WindowText); };
    EXPECT_EQ(captionColour(0), QColor(Qt::white));
    EXPECT_EQ(captionColour(1), QColor(Qt::black));
    // The dark grey has three equal channels, so this holds whichever way the colour number packs
    // red and blue.
    EXPECT_EQ(view->picCaptionRete[0]->palette().color(QPalette::Window), QColor(0x20, 0x20, 0x20));
    EXPECT_EQ(view->lblRete[0]->text(), "LS142");
    EXPECT_EQ(view->lblRete[2]->text(), "LS140");

    // Without filter windows (no project open) the response graph's way colours stand in.
    t.f.windows.CloseAll();
    // The fallback is checked on a second view, opened after the filter windows have closed.
    const auto alone = t.Open();
    EXPECT_EQ(alone->picCaptionRete[1]->palette().color(QPalette::Window),
              ToQColor(t.f.m.response.CurveColor(CurvaGrafico::Level(1))));
}

TEST(CompensationView, ATwoWayProjectStillShowsThreePanels)
{
    CompensationView t;
    t.f.m.P().Generale(GenNumeroVie) = Variant::Integer16(2);
    t.f.m.P().Altoparlante(1).Parametro(ParRe) = Variant::Single(0);
    const auto view = t.Open();
    // The view is never shown here, so isVisible would be false for its children in any case;
    // isHidden tells whether a panel was hidden on purpose.
    for (int w = 0; w < WayCount; ++w)
        EXPECT_FALSE(view->picRete[w]->isHidden()) << w;
    EXPECT_FALSE(view->lblCm[1]->isEnabled());
    EXPECT_TRUE(view->lblCm[0]->isEnabled());
}

// The view shows and stores nothing: OK and Esc close it alike, leaving the project as it was.
TEST(CompensationView, OkOrEscClosesAndEachOpeningComputesAgain)
{
    CompensationView t;
    AppState& state = t.f.m.state;
    for (const bool byEsc : {true, false}) {
        SCOPED_TRACE(byEsc ? "Esc" : "OK");
        // Cleared beforehand, so the check after closing proves that neither Esc nor OK sets it.
        state.DialogCancelled = false;
        auto view = t.Open();
        view->show();
        EXPECT_TRUE(state.DialogoModaleAperto);
        // A full copy taken while the view is open, to be compared with the project once it has
        // closed.
        const Progetto before = t.f.m.P();
        if (byEsc)
            QTest::keyClick(view.get(), Qt::Key_Escape);
        else
            QTest::mouseClick(view->cmdOk, Qt::LeftButton);
        EXPECT_FALSE(view->isVisible());
        EXPECT_FALSE(state.DialogoModaleAperto);
        EXPECT_FALSE(state.DialogCancelled);
        EXPECT_TRUE(t.f.m.P() == before);
    }

    auto view = t.Open();
    const QString before = view->lblR[0]->text();
    t.f.m.P().Altoparlante(0).Parametro(ParRe) = Variant::Single(12);
    // The new view is built before the assignment destroys the old one, so for a moment both exist
    // on the same project.
    view = t.Open();
    EXPECT_NE(view->lblR[0]->text(), before);
    EXPECT_EQ(CompensationView::Values(*view, 0), t.Expected(0));
}

TEST(CompensationView, TheSchematicIsMarkedForPrintingAtItsDesignPlaces)
{
    CompensationView t;
    const auto view = t.Open();
    CompensationSchematic& schema = *view->picSchema;
    // At 15 twips to the pixel, 6360 / 15 = 424 and 120 / 15 = 8.
    EXPECT_EQ(schema.pos(), QPoint(424, 8)); // 6360, 120 twips: right of the three panels
    EXPECT_EQ(schema.size(), QSize(233, 247));
    int printed = 0;
    // The search goes through all descendants, so a widget added to the schematic without the tag
    // fails here, and a tagged one changes the count of 21 below.
    for (const QWidget* child : schema.findChildren<QWidget*>()) {
        if (child == schema.imgCaptionSchema || child == schema.lblSchema)
            continue;
        EXPECT_EQ(child->property("Tag").toString(), "p") << child->metaObject()->className();
        ++printed;
    }
    EXPECT_EQ(printed, 5 + 4 + 5 + 5 + 2) << "wires, terminals, symbols, letters, side labels";
    EXPECT_EQ(schema.lblSchema->text(), "LS13");
    // QRect::right() is left + width - 1, so one is added to get the outer edge: 3300 / 15 = 220.
    EXPECT_EQ(schema.lblAltoparlante->geometry().right() + 1, 220) << "right-aligned at 3300 twips";
}

} // namespace

namespace {

// A three-way project whose midrange has no Re, written to the build folder for a look.
TEST(CompensationViewPicture, ThreeWaysWithoutOneRe)
{
    CompensationView t;
    t.f.m.P().Altoparlante(1).Parametro(ParRe) = Variant::Single(0);
    for (int w = 0; w < WayCount; ++w)
        t.f.windows.SetWayColour(w, t.f.m.response.CurveColor(CurvaGrafico::Level(w)));
    const auto view = t.Open();
    view->show();
    // Lets the events caused by show() run before the picture is taken.
    QApplication::processEvents();
    const QImage picture = view->grab().toImage();
    picture.save(QStringLiteral(TARVO_BINARY_DIR "/compensation-view.png"));
    const QWidget* strip = view->picCaptionRete[0];
    // The probe lies 3 pixels in from the strip's right edge and 3 below its top. mapTo turns it
    // into view coordinates, because the picture is of the whole view.
    EXPECT_EQ(picture.pixelColor(strip->mapTo(view.get(), QPoint(strip->width() - 3, 3))),
              ToQColor(t.f.m.response.CurveColor(CurvaGrafico::Level(0))));
}

} // namespace
