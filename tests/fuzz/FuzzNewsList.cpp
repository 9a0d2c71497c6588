#include "files/UserFolders.h"
#include "online/NewsPage.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

// Whatever the news server sends, the list is read or refused without a fault, and an address it
// gives is only ever opened when it is a web page.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TabellaPercorsi installed;
    installed.Entries.push_back({"Tarvo", "", "", "", ""});
    const auto address = FirstNewsAddress(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
                                          installed);
    if (address)
        WebPageAddress(*address);
    return 0;
}
