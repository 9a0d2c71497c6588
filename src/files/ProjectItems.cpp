#include "files/ProjectItems.h"

#include "engine/NumericHelpers.h"
#include "files/FileIO.h"
#include "base/LanguageTexts.h"

namespace {

constexpr int kFileDanneggiato = 311;
constexpr int kFinePrematura = 312;
constexpr int kFormaErrata = 313;
constexpr int kTroppoGrande = 314;

} // namespace

WrittenField ProjectItemReader::Next()
{
    ++count_;
    WrittenField field = reader_.Next();
    if (reader_.PastEnd() || reader_.Malformed())
        throw FileProgettoDanneggiato{FileProgettoDanneggiato::Motivo::FinePrematura, count_};
    return field;
}

void ProjectItemReader::Refuse() const
{
    throw FileProgettoDanneggiato{FileProgettoDanneggiato::Motivo::FormaErrata, count_};
}

double NumberAtStart(const QString& text)
{
    // The typed-text reading takes a comma for the point; in a file it only ends the number.
    return ReadNumberText(text.left(text.indexOf(u',')));
}

void ShowDamagedFile(FileServices& s, const FileProgettoDanneggiato& danno, const QString& path)
{
    int detail = kTroppoGrande;
    if (danno.motivo == FileProgettoDanneggiato::Motivo::FinePrematura)
        detail = kFinePrematura;
    else if (danno.motivo == FileProgettoDanneggiato::Motivo::FormaErrata)
        detail = kFormaErrata;
    const QString description = s.lingua.LanguageString(kFileDanneggiato) + u'\r' +
                                s.lingua.LanguageString(detail).replace(QStringLiteral("%1"), QString::number(danno.item));
    ShowFileError(s, description, path);
}
