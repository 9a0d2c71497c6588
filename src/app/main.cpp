#include "engine/StatoApplicazione.h"
#include "shell/language/clsLanguageSupport.h"
#include "shell/mdiMainForm.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tarvo");
    QApplication::setOrganizationName("Velto");

    StatoApplicazione state;
    state.VersioneProgramma = FormatVersioneProgramma(TARVO_VERSION_MAJOR, TARVO_VERSION_MINOR, TARVO_VERSION_PATCH);

    clsLanguageSupport lingua(QApplication::applicationDirPath(), {}, &state);
    lingua.Initialize();

    mdiMainForm window;
    window.show();
    return app.exec();
}
