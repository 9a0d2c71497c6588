#include "base/FitTextToWidth.h"

#include <QTextBoundaryFinder>

#include <vector>

namespace {
// Where the text's whole characters end, found from its start only as far as they are asked for:
// what shows of a long text is its beginning.
class CharacterEnds
{
public:
    explicit CharacterEnds(const QString& text) : m_finder(QTextBoundaryFinder::Grapheme, text) {}

    // The length in code units of the first k whole characters; -1 when the text has fewer.
    qsizetype LengthOf(qsizetype k)
    {
        while (static_cast<qsizetype>(m_ends.size()) < k && !m_last) {
            const qsizetype end = m_finder.toNextBoundary();
            if (end > 0)
                m_ends.push_back(end);
            else
                m_last = true;
        }
        if (k == 0)
            return 0;
        return k <= static_cast<qsizetype>(m_ends.size()) ? m_ends[static_cast<std::size_t>(k - 1)] : -1;
    }
    // How many whole characters the text has; known once LengthOf has been asked past the last.
    qsizetype Count() const { return static_cast<qsizetype>(m_ends.size()); }

private:
    QTextBoundaryFinder m_finder;
    std::vector<qsizetype> m_ends;
    bool m_last = false;
};

// The first `length` code units of the text, as shown when cut there.
QString CutAt(const QString& text, qsizetype length, CutMark mark)
{
    if (mark == CutMark::None)
        return text.left(length);
    while (mark == CutMark::EllipsisWithoutBlanks && length > 0 && text.at(length - 1) == QLatin1Char(' '))
        --length;
    return text.left(length) + QChar(0x2026);
}
} // namespace

QString FitTextToWidth(const QString& text, double room, const TextWidthMeasure& width, CutMark mark)
{
    if (text.isEmpty() || width(text) <= room)
        return text;
    // The cut after k whole characters, k from 0 (the mark alone) to all but the last, is wider the
    // larger k is. The longest that fits lies between a k that fits and one too wide (-1 and the
    // whole text at first): k doubles from 1 until one is too wide, and the span is then halved.
    // So only about twice what shows is ever measured, besides the whole text once.
    CharacterEnds ends(text);
    const auto fits = [&](qsizetype k) { return width(CutAt(text, ends.LengthOf(k), mark)) <= room; };
    qsizetype fitting = -1;
    qsizetype tooWide = 0;
    for (;;) {
        const qsizetype length = ends.LengthOf(tooWide);
        if (length < 0 || length == text.size()) {
            tooWide = length < 0 ? ends.Count() : tooWide;
            break;
        }
        if (!fits(tooWide))
            break;
        fitting = tooWide;
        tooWide = tooWide == 0 ? 1 : 2 * tooWide;
    }
    while (tooWide - fitting > 1) {
        const qsizetype k = fitting + (tooWide - fitting) / 2;
        if (fits(k))
            fitting = k;
        else
            tooWide = k;
    }
    return fitting < 0 ? QString() : CutAt(text, ends.LengthOf(fitting), mark);
}

StartPastRoom StartWiderThan(const QString& text, double room, const TextWidthMeasure& width)
{
    for (qsizetype length = 64; length < text.size(); length *= 2) {
        const qsizetype cut = text[length - 1].isHighSurrogate() ? length + 1 : length;
        const double measured = width(text.first(cut));
        if (measured > room)
            return {cut, measured};
    }
    return {text.size(), -1};
}
