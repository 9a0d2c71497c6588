#include "widgets/UnitForms.h"

#include <vector>

namespace {

// Each unit's forms, the one the program shows first.
const std::vector<QStringList>& ProgramUnits()
{
    static const std::vector<QStringList> units = {
        {QStringLiteral("\u00b5F"), QStringLiteral("\u03bcF"), QStringLiteral("uF"), QStringLiteral("\u00b5"),
         QStringLiteral("\u03bc"), QStringLiteral("u")},
        {QStringLiteral("mH")},
        {QStringLiteral("\u03a9"), QStringLiteral("\u2126"), QStringLiteral("ohm")},
        {QStringLiteral("Hz")},
        {QStringLiteral("dB")},
        {QStringLiteral("deg"), QStringLiteral("\u00b0")},
        {QStringLiteral("cm")},
        {QStringLiteral("mm")},
        {QStringLiteral("m\u00b3")},
        {QStringLiteral("msec")},
        {QStringLiteral("dB/oct")},
    };
    return units;
}

// The program's quantities written with another prefix than the one it shows, and the prefixes
// alone: units too, which no box of another unit takes, so that "4,7kΩ" or "100nF" is never read
// with its prefix dropped.
const QStringList& OtherMagnitudes()
{
    static const QStringList forms = {
        QStringLiteral("pF"),      QStringLiteral("nF"),      QStringLiteral("mF"),      QStringLiteral("F"),
        QStringLiteral("\u00b5H"), QStringLiteral("\u03bcH"), QStringLiteral("uH"),      QStringLiteral("H"),
        QStringLiteral("k\u03a9"), QStringLiteral("k\u2126"), QStringLiteral("M\u03a9"), QStringLiteral("M\u2126"),
        QStringLiteral("kohm"),    QStringLiteral("Mohm"),    QStringLiteral("kHz"),     QStringLiteral("MHz"),
        QStringLiteral("m"),       QStringLiteral("ms"),      QStringLiteral("s"),       QStringLiteral("k"),
        QStringLiteral("M"),       QStringLiteral("n"),       QStringLiteral("p"),
    };
    return forms;
}

// Whether the character at `at` of the form is the prefix that tells milli from mega (the m of
// "mH", the M of "MHz"), whose case is kept; "m" and "m³" are the metre, no prefix.
bool IsCasedPrefix(const QString& form, qsizetype at)
{
    return at == 0 && form.size() > 1 && (form[0] == u'm' || form[0] == u'M') && form[1] != u'\u00b3';
}

// Whether a written character stands for the form's character at `at`: alike in any case, except
// (where the case is kept) the prefix that tells milli from mega.
bool SameCharacter(QChar written, const QString& form, qsizetype at, bool keepPrefixCase)
{
    if (keepPrefixCase && IsCasedPrefix(form, at))
        return written == form[at];
    return written.toCaseFolded() == form[at].toCaseFolded();
}

bool IsForm(const QString& word, const QString& form, bool keepPrefixCase = true)
{
    if (word.size() != form.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i)
        if (!SameCharacter(word[i], form, i, keepPrefixCase))
            return false;
    return true;
}

// Whether every character of `part` stands in `form` in the same order, in any case: what is
// written of the form so far, or left of it after deleting some of its characters ("MH" is left of
// "mH" too, and names a prefix other than the box's).
bool IsLeftOf(const QString& part, const QString& form)
{
    qsizetype at = 0;
    for (QChar c : part) {
        while (at < form.size() && !SameCharacter(c, form, at, false))
            ++at;
        if (at == form.size())
            return false;
        ++at;
    }
    return true;
}

// Whether the word is a form of the list, or begins one that is longer ("degrees", "dBA").
bool BeginsWithSomeForm(const QString& word, const QStringList& forms)
{
    for (const QString& form : forms)
        if (form.size() > 1 && word.size() > form.size() && IsForm(word.left(form.size()), form, false))
            return true;
    return false;
}

} // namespace

QStringList FormsOfUnit(const QString& unit)
{
    const QString written = unit.trimmed();
    if (written.isEmpty())
        return {};
    for (const QStringList& forms : ProgramUnits())
        for (const QString& form : forms)
            if (IsForm(written, form))
                return forms;
    return {written};
}

UnitWord JudgeUnitWord(const QString& word, const QStringList& ownForms)
{
    if (word.isEmpty())
        return UnitWord::NoUnit;
    for (const QString& form : ownForms)
        if (IsForm(word, form))
            return UnitWord::Own;
    const auto isPartOf = [&word](const QStringList& forms) {
        for (const QString& form : forms)
            if (IsLeftOf(word, form))
                return true;
        return false;
    };
    if (isPartOf(ownForms) || isPartOf(OtherMagnitudes()))
        return UnitWord::NotOwn;
    for (const QStringList& forms : ProgramUnits())
        if (isPartOf(forms))
            return UnitWord::NotOwn;
    // A longer word of the box's own unit ("degrees" in a box of degrees) names no other; one of
    // another unit ("degrees" in a box of Hz) does.
    if (BeginsWithSomeForm(word, ownForms))
        return UnitWord::NoUnit;
    if (BeginsWithSomeForm(word, OtherMagnitudes()))
        return UnitWord::NotOwn;
    for (const QStringList& forms : ProgramUnits())
        if (BeginsWithSomeForm(word, forms))
            return UnitWord::NotOwn;
    return UnitWord::NoUnit;
}

QString UnitInCaption(const QString& caption)
{
    // In parentheses after the quantity's name, or the caption itself ("dB/oct:").
    const qsizetype open = caption.lastIndexOf(u'(');
    const qsizetype close = caption.indexOf(u')', open + 1);
    QString unit = caption.trimmed();
    if (unit.endsWith(u':'))
        unit.chop(1);
    if (open >= 0 && close >= 0)
        unit = caption.mid(open + 1, close - open - 1).trimmed();
    for (const QStringList& forms : ProgramUnits())
        for (const QString& form : forms)
            if (IsForm(unit, form))
                return form;
    return {};
}

QStringList LengthForms() { return {QStringLiteral("mm"), QStringLiteral("cm"), QStringLiteral("m")}; }
