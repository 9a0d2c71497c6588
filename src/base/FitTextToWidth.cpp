#include "base/FitTextToWidth.h"

#include <QTextBoundaryFinder>

#include <vector>

namespace {
// Where each whole character ends: a cut may fall at any of these and nowhere else.
std::vector<qsizetype> CharacterEnds(const QString& text)
{
    std::vector<qsizetype> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary())
        ends.push_back(end);
    return ends;
}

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
    // Cut after k whole characters, for k from 0 (the mark alone) to all but the last; the widths
    // grow with k, so the longest cut that fits is found by halving between one that fits (lo)
    // and one that does not (hi), -1 and the whole text standing for them at first.
    const std::vector<qsizetype> ends = CharacterEnds(text);
    const auto lengthAfter = [&ends](qsizetype k) { return k == 0 ? 0 : ends[static_cast<std::size_t>(k - 1)]; };
    qsizetype fits = -1;
    auto tooWide = static_cast<qsizetype>(ends.size());
    while (tooWide - fits > 1) {
        const qsizetype k = fits + (tooWide - fits) / 2;
        if (width(CutAt(text, lengthAfter(k), mark)) <= room)
            fits = k;
        else
            tooWide = k;
    }
    return fits < 0 ? QString() : CutAt(text, lengthAfter(fits), mark);
}
