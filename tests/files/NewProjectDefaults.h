#pragma once
#include "engine/TestEngine.h"
#include "engine/ProjectOperations.h"
#include "engine/Progetto.h"

#include <QFile>
#include <QString>

// The record and driver curves of a new project as the program starts: the new-project defaults
// with the settings' defaults, fixed texts for the title and the driver names, and a fixed date
// in place of today's.
struct NewProject
{
    Progetto record;
    CurveAltoparlantiStore curves;
};

inline const NewProject& NewProjectMade()
{
    static const NewProject made = [] {
        FakeLanguageTexts lingua;
        lingua.texts = {{4, "New project"}, {140, "Woofer"}, {141, "Midrange"}, {142, "Tweeter"}};
        StatoApplicazione stato;
        stato.Environment(13) = Variante::Text("");
        RecordingErrorReporter reporter(stato);
        BodeCurveStore nascosto(lingua), risposta(lingua), impedenza(lingua), fine(lingua);
        PolarCurveStore polare(lingua);
        FinestreFiltroRegistrate filtri;
        FinestraRisultatiRegistrata risultati;
        MotoreAcustico motore(stato, reporter, lingua, nascosto, {risposta, impedenza, fine, polare}, filtri, risultati);
        motore.Cedi = [] {};
        NuovoProgetto(motore);
        stato.ProgettoCorrente.Generale(GenData) = Variante::Text("14/12/2026");
        return NewProject{stato.ProgettoCorrente, stato.CurveAltoparlanti};
    }();
    return made;
}

inline Progetto NewProjectDefaults()
{
    return NewProjectMade().record;
}

inline CurveAltoparlantiStore NewProjectCurves()
{
    return NewProjectMade().curves;
}

inline QString FixturePath(const QString& name)
{
    return QStringLiteral(TARVO_SOURCE_DIR "/tests/fixtures/") + name;
}

// The golden file's bytes; with TARVO_REGENERATE_GOLDEN set in the environment it is first
// rewritten from `made`, for the rare deliberate change of a format.
inline QByteArray GoldenBytes(const QString& name, const QByteArray& made)
{
    QFile file(FixturePath(name));
    if (qEnvironmentVariableIsSet("TARVO_REGENERATE_GOLDEN") && file.open(QIODevice::WriteOnly)) {
        file.write(made);
        file.close();
    }
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
