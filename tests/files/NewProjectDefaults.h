#pragma once
#include "engine/Progetto.h"
#include "engine/ProjectOperations.h"
#include "support/TestEngine.h"

#include <QFile>
#include <QString>

// The record and driver curves of a new project as the program starts: the new-project defaults
// with the settings' defaults, fixed texts for the title and the driver names, and a fixed date
// in place of today's.
struct NewProject
{
    Progetto record;
    DriverCurveSet curves;
};

inline const NewProject& NewProjectMade()
{
    static const NewProject made = [] {
        TestEngine m;
        m.language.texts = {{4, "New project"}, {140, "Woofer"}, {141, "Midrange"}, {142, "Tweeter"}};
        m.state.Environment(13) = Variant::Text("");
        NuovoProgetto(m.engine);
        m.state.ProgettoCorrente.Generale(GenData) = Variant::Text("14/12/2026");
        return NewProject{m.state.ProgettoCorrente, m.state.CurveAltoparlanti};
    }();
    return made;
}

inline Progetto NewProjectDefaults() { return NewProjectMade().record; }

inline DriverCurveSet NewProjectCurves() { return NewProjectMade().curves; }

inline QString FixturePath(const QString& name) { return QStringLiteral(TARVO_SOURCE_DIR "/tests/fixtures/") + name; }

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
