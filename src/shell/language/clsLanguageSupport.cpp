#include "shell/language/clsLanguageSupport.h"

#include "engine/AppState.h"
#include "base/WrittenForm.h"
#include "shell/language/CLocaleInfo.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <limits>

clsLanguageSupport::clsLanguageSupport(QString programFolder, std::function<QString()> systemLanguageName,
                                       StatoApplicazione* state)
    : programFolder_(std::move(programFolder)), systemLanguageName_(std::move(systemLanguageName)), state_(state)
{
    if (!systemLanguageName_)
        systemLanguageName_ = [] { return CLocaleInfo().LocaleInfo(CLocaleInfo::LOCALE_SLANGUAGE); };
}

void clsLanguageSupport::ListLanguageFiles()
{
    const QStringList names = QDir(programFolder_).entryList({QStringLiteral("*.lng")}, QDir::Files,
                                                             QDir::Name | QDir::IgnoreCase);
    languages_.fill(QString());
    languagesCount_ = 0;
    for (const QString& name : names) {
        if (languagesCount_ == MaxLanguages)
            break;
        languages_[languagesCount_++] = name;
    }
}

void clsLanguageSupport::Initialize()
{
    languagesCount_ = 0;
    entryCount_ = 0;
    ListLanguageFiles();
    if (languagesCount_ == 0)
        return;
    MakeCurrent(0);
    for (const QString& wanted : {SystemLanguage() + ".lng", QStringLiteral("english.lng")}) {
        for (int slot = 0; slot < languagesCount_; ++slot) {
            if (languages_[slot] == wanted) {
                MakeCurrent(slot);
                return;
            }
        }
    }
}

void clsLanguageSupport::MakeCurrent(int slot)
{
    if (ReadLanguageStrings(languages_[slot]))
        currentLanguageIndex_ = slot;
}

void clsLanguageSupport::SetLanguage(const QString& fileName)
{
    for (int slot = 0; slot < languagesCount_; ++slot) {
        if (languages_[slot] == fileName) {
            MakeCurrent(slot);
            return;
        }
    }
}

void clsLanguageSupport::SetCurrentLanguageIndex(int index)
{
    if (index >= 0 && index < languagesCount_)
        MakeCurrent(index);
}

QString clsLanguageSupport::LanguageString(int index) const
{
    if (index < 0 || index >= entryCount_)
        return QString();
    return strings_[index];
}

QString clsLanguageSupport::CurrentLanguage() const
{
    return Language(currentLanguageIndex_);
}

QString clsLanguageSupport::Language(int index) const
{
    if (index < 0 || index >= languagesCount_)
        return QString();
    return languages_[index];
}

QString clsLanguageSupport::SystemLanguage() const
{
    const QString name = systemLanguageName_();
    const int paren = name.indexOf(u'(');
    // A name without a country part is taken whole.
    const QString language = paren < 0 ? name : name.left(std::max(0, paren - 1));
    return language.toLower();
}

bool clsLanguageSupport::ReadLanguageStrings(const QString& fileName)
{
    const QString path = programFolder_ + "/" + fileName;
    if (state_) {
        state_->RoutineCorrente = QStringLiteral("ReadLanguageStrings");
        state_->FileCorrente = QDir::toNativeSeparators(path);
    }
    if (fileName.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    WrittenFormReader reader = WrittenFormReader::FromBytes(file.readAll());
    file.close();

    // The whole file is read at once, without yielding, so no other handler can see or change a
    // half-filled table.
    std::array<QString, MaxEntries> strings;
    int count = 0;
    while (count < MaxEntries && !reader.AtEnd()) {
        const WrittenField number = reader.Next();
        const bool numberFits = number.kind == WrittenField::Kind::Number && number.number == std::floor(number.number) &&
                                number.number >= std::numeric_limits<int16_t>::min() &&
                                number.number <= std::numeric_limits<int16_t>::max();
        if (!numberFits || reader.AtEnd())
            break; // a damaged entry or a file ending inside one: keep what was read so far
        const WrittenField text = reader.Next();
        QString value = text.text;
        const int marker = value.indexOf(QStringLiteral("[cr]"));
        if (marker >= 0)
            value.replace(marker, 4, QStringLiteral("\r\n"));
        strings[count++] = value;
    }
    // Slots beyond the count keep their old texts but are never answered.
    for (int k = 0; k < count; ++k)
        strings_[k] = strings[k];
    entryCount_ = count;
    return true;
}
