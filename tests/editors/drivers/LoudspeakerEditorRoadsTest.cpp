#include "editors/drivers/LoudspeakerEditorFixture.h"
#include "engine/EnvironmentIndex.h"
#include "support/CommittedNumberBox.h"
#include "support/LocaleScope.h"
#include "support/Patience.h"
#include "support/WindowPeer.h"

#include <QTest>

#include <gtest/gtest.h>

#include <iostream>
#include <string>

// Every road a text takes into the driver editor's number fields and its off-axis angle, the
// texts of the number grammar, in both locales, then OK: the driver (the setting, for the angle)
// holds exactly the number of the text, after Up and Down the two-decimal value the field shows,
// or the field is marked, the editor stays and nothing is stored. Each opening synthesises the
// driver's curves: each field takes every other text, the next field the others. Every step (the
// keys, the wheel, the +/- pictures) on a refused text does nothing, and OK still refuses it.
TEST(LoudspeakerEditorRoads, OkStoresTheNumberOfEveryTextPutInByAnyRoadOrRefusesIt)
{
    struct Field
    {
        const char* name;
        int parameter; // -1: the off-axis angle
        ValueRange range;
        float start;
        const char* unit; // as the field's caption shows it
    };
    using namespace TypedValueLimits;
    const Field fields[] = {
        {"Re", ParRe, kRe, 6.25f, "ohm"},
        {"Spl", ParSpl, kSensitivity, 89.5f, "dB"},
        {"slope", ParPendenza, kResponseSlope, 1.5f, ""},
        {"Qa", ParQa, kQ, 0.75f, ""},
        {"off-axis angle", -1, kOffAxisAngle, 45, "\u00b0"},
    };
    constexpr int kWay = 1;
    LoudspeakerEditorFixture t;
    const auto each = [&t](const Field& f, const auto& check) {
        const auto stored = [&t, &f]() -> float {
            if (f.parameter < 0)
                return t.State().Environment(EnvAngoloFuoriAsse).ToSingle();
            return t.P().Altoparlante(kWay).Parametro(f.parameter).ToSingle();
        };
        const auto open = [&t, &f](float start) -> NumberBox& {
            if (f.parameter < 0)
                t.State().Environment(EnvAngoloFuoriAsse) = Variant::Single(start);
            else
                t.P().Altoparlante(kWay).Parametro(f.parameter) = Variant::Single(start);
            frmLoudspeaker& editor = t.Open(kWay);
            editor.show();
            editor.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&editor, kPatienceMs));
            if (f.parameter < 0)
                return *ControlsOf(editor).txtAngoloFuoriAsse;
            return *qobject_cast<NumberBox*>(editor.Field(f.parameter));
        };
        CommittedNumberBox field{f.name, open, [&t](NumberBox&) { t.editor->cmdOk_Click(); }, stored, f.range, f.start};
        // Re beside every other field, Spl beside Re.
        const int beside = f.parameter == ParRe ? ParSpl : ParRe;
        field.sibling = [&t, beside]() -> NumberBox& { return *qobject_cast<NumberBox*>(t.editor->Field(beside)); };
        if (f.parameter >= 0)
            for (const bool plus : {true, false})
                field.ownSteps.push_back({plus ? "the + picture" : "the - picture", [&t, &f, plus](NumberBox&) {
                                              const auto& pictures = plus ? ControlsOf(*t.editor).imgPlus
                                                                          : ControlsOf(*t.editor).imgMinus;
                                              emit pictures.at(f.parameter)->clicked();
                                              return true;
                                          }});
        field.captionUnit = QString::fromUtf8(f.unit);
        field.builtAnew = true;
        check(field);
    };
    CheckEveryRoadCommitsInBothLocales(fields, each, 2);
}
