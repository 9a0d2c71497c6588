#pragma once
// Names QFont without including <QFont>. Its unit alone is compiled over the shared precompiled copy
// of <QString>, the one Qt header it includes, and must fail as it would with no copy at all: over
// the sources' precompiled headers it would compile, since <QWidget> brings QFont.
#include <QString>

struct CaptionInAFont
{
    QString text;
    QFont font;
};
