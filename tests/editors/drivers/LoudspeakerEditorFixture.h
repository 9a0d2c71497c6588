/*
 * Prepares a project with a driver on each way and opens the driver editor on one of them. The
 * constructor fills the parameters, synthesises the curves and then reloads the filter windows, so
 * these see finished drivers. Open must run before Set, Text or MarkedFields, which go straight
 * through the editor pointer. The editor works on the fixture's own state and placement, so a test
 * reads its effects back from there.
 */
#pragma once
#include "editors/crossover/FilterWindowFixture.h"
#include "editors/drivers/frmLoudspeaker.h"
#include "engine/DriverCurves.h"
#include "files/WindowPlacementFile.h"
#include "support/WindowPeer.h"

#include <QComboBox>
#include <QLineEdit>

#include <memory>

// A designed three-way project with its three filter windows loaded, each way's driver a real
// one with synthesised curves, and a driver editor opened on a way.
struct LoudspeakerEditorFixture
{
    LoudspeakerEditorFixture()
    {
        Progetto& p = f.m.P();
        p.Aperto = RecordTrue;
        const float fs[] = {1200, 300, 35};
        const float d[] = {25, 120, 250};
        for (int16_t w = 0; w < WayCount; ++w) {
            VariantArray& params = p.Altoparlante(w).Parametro;
            // The type goes down by one per way from the tweeter on way 0; the tests take way 1 as
            // the midrange and way 2 as the woofer.
            params(ParTipo) = Variant::Integer16(static_cast<int16_t>(DriverTweeter - w));
            params(ParNome) = Variant::Text(QStringLiteral("Driver %1").arg(w));
            params(ParD) = Variant::Single(d[w]);
            params(ParFs) = Variant::Single(fs[w]);
            params(ParRe) = Variant::Single(6.2f);
            params(ParQts) = Variant::Single(0.4f);
            params(ParQms) = Variant::Single(3.5f);
            params(ParSpl) = Variant::Single(89);
            params(ParLe) = Variant::Single(0.5f);
            params(ParQa) = Variant::Single(0.7f);
            params(ParFa) = Variant::Single(20000);
            params(ParPendenza) = Variant::Single(0);
            SintetizzaCurve(f.m.state, f.m.hidden, w);
        }
        f.ReloadAll();
    }

    LoudspeakerEditorServices Services()
    {
        return {
            f.m.state, f.m.engine, f.m.language, f.shared, [this](int way) { return f.windows.FinestraFiltro(way); },
            placement};
    }

    frmLoudspeaker& Open(int way)
    {
        // The old editor is destroyed before the next is built, so two never work on the same
        // state; a reference from an earlier Open dangles from here.
        editor.reset();
        editor = std::make_unique<frmLoudspeaker>(Services());
        editor->SetIndex(QString::number(way));
        return *editor;
    }

    // Types a value into a parameter field as code does (the change handlers run).
    void Set(int parameter, const QString& text) { editor->Field(parameter)->setText(text); }
    QString Text(int parameter) const { return editor->Field(parameter)->text(); }
    // The fields marked invalid, by parameter index.
    std::vector<int> MarkedFields() const
    {
        std::vector<int> marked;
        for (const auto& [parameter, field] : ControlsOf(*editor).txtValue)
            if (frmLoudspeaker::Marked(field))
                marked.push_back(parameter);
        return marked;
    }
    AppState& State() { return f.m.state; }
    Progetto& P() { return f.m.P(); }

    FilterWindowFixture f;
    PosizioneFinestra placement;
    // Declared last so that it is destroyed first, while the state and placement it uses still
    // exist.
    std::unique_ptr<frmLoudspeaker> editor;
};
