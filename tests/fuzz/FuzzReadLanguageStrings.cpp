#include "FuzzInput.h"
#include "shell/language/clsLanguageSupport.h"

#include <QFileInfo>

// Whatever a language file holds, choosing it answers every position without overrunning the
// table, and a lookup outside it gives the empty text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzInputFile input(data, size, "english.lng");
    const QString& path = input.Path();
    clsLanguageSupport language(QFileInfo(path).path(), [] { return QStringLiteral("English"); });
    language.Initialize();
    language.SetLanguage(QStringLiteral("english.lng"));
    for (int k = -1; k <= clsLanguageSupport::MaxEntries; ++k)
        language.LanguageString(k);
    if (!language.LanguageString(-1).isEmpty() || !language.LanguageString(clsLanguageSupport::MaxEntries).isEmpty())
        std::abort();
    return 0;
}
