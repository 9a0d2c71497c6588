#pragma once
#include "FileFakes.h"

#include <cstdlib>

// A record the reader must leave alone when it refuses the file.
inline Progetto RecordBeforeReading()
{
    Progetto p;
    p.Generale(GenTitolo) = Variant::Text("open project");
    p.Via(1).R(3) = {CellResistor, 4.7f};
    p.Altoparlante(2).Parametro(ParRe) = Variant::Double(6.2);
    return p;
}

// A refusal tells the user exactly once and leaves the record as it was.
inline void CheckRefusal(bool read, const FileServicesFixture& f, const Progetto& after)
{
    if (read)
        return;
    if (!(after == RecordBeforeReading()) || f.messages.messages.size() != 1 || !f.state.DialogCancelled
        || f.state.FormatoQMT || f.pointer.waiting)
        std::abort();
}
