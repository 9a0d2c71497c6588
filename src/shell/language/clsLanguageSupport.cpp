#include "shell/language/clsLanguageSupport.h"

#include "base/FilePieces.h"
#include "base/ReadRegularFile.h"
#include "base/TextLimits.h"
#include "base/WrittenForm.h"
#include "engine/AppState.h"
#include "files/ProjectItems.h"
#include "shell/language/CLocaleInfo.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <limits>

clsLanguageSupport::clsLanguageSupport(QString programFolder, std::function<QString()> systemLanguageName,
                                       AppState* state)
    : m_programFolder(std::move(programFolder)),
      m_systemLanguageName(std::move(systemLanguageName)),
      m_state(state)
{
    if (!m_systemLanguageName)
        m_systemLanguageName = [] { return CLocaleInfo().LocaleInfo(CLocaleInfo::LOCALE_SLANGUAGE); };
}

void clsLanguageSupport::ListLanguageFiles()
{
    const QStringList names
        = QDir(m_programFolder).entryList({QStringLiteral("*.lng")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    m_languages.fill(QString());
    m_languagesCount = 0;
    for (const QString& name : names) {
        if (m_languagesCount == MaxLanguages)
            break;
        m_languages[m_languagesCount++] = name;
    }
}

void clsLanguageSupport::Initialize()
{
    m_languagesCount = 0;
    m_entryCount = 0;
    ListLanguageFiles();
    if (m_languagesCount == 0)
        return;
    MakeCurrent(0);
    for (const QString& wanted : {SystemLanguage() + ".lng", QStringLiteral("english.lng")}) {
        for (int slot = 0; slot < m_languagesCount; ++slot) {
            if (m_languages[slot] == wanted) {
                MakeCurrent(slot);
                return;
            }
        }
    }
}

void clsLanguageSupport::MakeCurrent(int slot)
{
    if (ReadLanguageStrings(m_languages[slot]))
        m_currentLanguageIndex = slot;
}

void clsLanguageSupport::SetLanguage(const QString& fileName)
{
    for (int slot = 0; slot < m_languagesCount; ++slot) {
        if (m_languages[slot] == fileName) {
            MakeCurrent(slot);
            return;
        }
    }
}

void clsLanguageSupport::SetCurrentLanguageIndex(int index)
{
    if (index >= 0 && index < m_languagesCount)
        MakeCurrent(index);
}

QString clsLanguageSupport::LanguageString(int index) const
{
    if (index < 0 || index >= m_entryCount)
        return QString();
    return m_strings[index];
}

QString clsLanguageSupport::CurrentLanguage() const { return Language(m_currentLanguageIndex); }

QString clsLanguageSupport::Language(int index) const
{
    if (index < 0 || index >= m_languagesCount)
        return QString();
    return m_languages[index];
}

QString clsLanguageSupport::SystemLanguage() const
{
    const QString name = m_systemLanguageName();
    const int paren = name.indexOf(u'(');
    // A name without a country part is taken whole.
    const QString language = paren < 0 ? name : name.left(std::max(0, paren - 1));
    return language.toLower();
}

bool clsLanguageSupport::ReadLanguageStrings(const QString& fileName)
{
    const QString path = m_programFolder + "/" + fileName;
    if (m_state) {
        m_state->RoutineCorrente = QStringLiteral("ReadLanguageStrings");
        m_state->FileCorrente = QDir::toNativeSeparators(path);
    }
    if (fileName.isEmpty())
        return false;
    // A file far larger than any language file is not one, nor is a pipe: the language in force stays.
    QFile file;
    if (!OpenRegularFile(path, kMaxProjectSize, file))
        return false;
    // Read as the reading gets to it: an entry longer than any text of a language file ends it.
    FilePieces pieces(file, kMaxProjectSize);
    WrittenFormReader reader(pieces.Text(false));

    // The whole file is read at once, without yielding, so no other handler can see or change a
    // half-filled table.
    std::array<QString, MaxEntries> strings;
    int count = 0;
    while (count < MaxEntries && !reader.AtEnd()) {
        const WrittenField number = reader.Next(kNumberOnly);
        const bool numberFits = number.kind == WrittenField::Kind::Number && number.number == std::floor(number.number)
            && number.number >= std::numeric_limits<int16_t>::min()
            && number.number <= std::numeric_limits<int16_t>::max();
        if (!numberFits || reader.AtEnd())
            break; // a damaged entry or a file ending inside one: keep what was read so far
        const WrittenField text = reader.Next(TextUpTo(kLongestLanguageEntry));
        if (reader.OverLong())
            break;
        QString value = text.text;
        const int marker = value.indexOf(QStringLiteral("[cr]"));
        if (marker >= 0)
            value.replace(marker, 4, QStringLiteral("\r\n"));
        strings[count++] = value;
    }
    if (pieces.ReadFailed() || pieces.PastLimit())
        return false;
    // Slots beyond the count keep their old texts but are never answered.
    for (int k = 0; k < count; ++k)
        m_strings[k] = strings[k];
    m_entryCount = count;
    return true;
}
