#include "results/MostraDescrizioneRiga.h"

#include "base/LanguageTexts.h"
#include "widgets/TextFit.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <array>

namespace {
constexpr int kWarningText = 300;
const QString kParagraphBreak = QStringLiteral("\r\n\r\n");

struct HelpRow
{
    int parameter;                 // the driver-parameter index the row describes
    int nameText;                  // the first line
    const char* unit;              // what follows the name on the first line, or nullptr
    std::array<int, 2> paragraphs; // 0: none
};

// Rows 1 to 11, in the order of the drivers table.
constexpr std::array<HelpRow, 11> kHelpRows{{
    {1, 211, nullptr, {304, 0}},
    {12, 222, " (ohm)", {304, 0}},
    {22, 232, nullptr, {303, 306}},
    {11, 221, " (Hz)", {304, 0}},
    {17, 227, nullptr, {304, 0}},
    {19, 229, nullptr, {303, 306}},
    {32, 242, " (Hz)", {302, 305}},
    {31, 241, nullptr, {302, 305}},
    {21, 231, " (dB SPL)", {304, 0}},
    {33, 243, " (dB/oct)", {302, 305}},
    {9, 219, nullptr, {304, 0}},
}};
constexpr int kDiameterRow = 11;
constexpr int kMillimetreText = 297;

// Hidden only when hidden on purpose: a box whose window is not shown yet still counts as visible.
bool Hidden(const QWidget* box)
{
    return box->testAttribute(Qt::WA_WState_ExplicitShowHide) && box->testAttribute(Qt::WA_WState_Hidden);
}

// Gives the stretch its format and leaves the caret at its start. No selection is left showing:
// the selection colour would hide the red of the marked phrase.
void Format(QTextEdit* box, const QTextCharFormat& format, int start, int end)
{
    QTextCursor cursor(box->document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
    cursor.setPosition(start);
    box->setTextCursor(cursor);
}

// The help wraps at word ends only where its widest word fits a line: else the line breaks inside
// the word. So the box takes the largest font by the captions' steps (widgets/TextFit.h) at which
// every word of every help text of the language fits a line beside the scroll bar, the headings
// and the warning in bold as they are shown: one size for every row, so that it does not change
// from row to row. At seven points a word still too wide breaks.
QStringList Words(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.split(blanks, Qt::SkipEmptyParts);
}

// The widest word at the font, the bold words in bold.
double WidestWord(QFont font, const QStringList& plain, const QStringList& bold)
{
    double widest = 0;
    for (const QStringList* words : {&plain, &bold}) {
        font.setBold(words == &bold);
        const QFontMetricsF metrics(font);
        for (const QString& word : *words)
            widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    return widest;
}

// What the fit last found was found for: the texts, the line's width and the font the box kept.
constexpr const char* kHelpFittedForProperty = "tarvoHelpFittedFor";

QString FittedFor(const QTextEdit* box, const QStringList& texts, double line)
{
    return texts.join(QChar(0)) + QChar(0) + QString::number(line) + QChar(0) + box->font().toString();
}

// Measured once for each language, width and font, not again at every row the person moves to.
void FitHelpFont(QTextEdit* box, const LanguageTexts& texts)
{
    QStringList all{texts.LanguageString(kWarningText)};
    for (int row = 1; row <= static_cast<int>(kHelpRows.size()); ++row)
        all += DriverHelpText(texts, row);
    const int scrollBar = box->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box->verticalScrollBar());
    const double line = box->contentsRect().width() - scrollBar - 2 * box->document()->documentMargin();
    if (box->property(kHelpFittedForProperty).toString() == FittedFor(box, all, line))
        return;
    QStringList plain;
    QStringList bold = Words(all.constFirst());
    for (qsizetype t = 1; t < all.size(); ++t) {
        const QString& text = all.at(t);
        const qsizetype headingEnd = text.indexOf(kParagraphBreak);
        bold += Words(text.left(headingEnd));
        if (headingEnd >= 0)
            plain += Words(text.mid(headingEnd));
    }
    ShrinkFontToFit(*box, [&](const QFont& font) { return WidestWord(font, plain, bold) <= line; });
    box->setProperty(kHelpFittedForProperty, FittedFor(box, all, line));
}

// The heading (the parameter's name) stays in view whatever line the caret is on.
void ShowHeading(QTextEdit* box) { box->verticalScrollBar()->setValue(box->verticalScrollBar()->minimum()); }
} // namespace

QString DriverHelpText(const LanguageTexts& texts, int row)
{
    if (row < 1 || row > static_cast<int>(kHelpRows.size()))
        return QString();
    const HelpRow& r = kHelpRows[static_cast<std::size_t>(row - 1)];
    QString text = texts.LanguageString(r.nameText);
    if (row == kDiameterRow)
        text += QStringLiteral(" (") + texts.LanguageString(kMillimetreText) + QStringLiteral(")");
    else if (r.unit)
        text += QString::fromLatin1(r.unit);
    for (int paragraph : r.paragraphs)
        if (paragraph != 0)
            text += kParagraphBreak + texts.LanguageString(paragraph);
    return text;
}

void MostraDescrizioneRiga(QTextEdit* box, const LanguageTexts& texts, int16_t row)
{
    if (!box || Hidden(box))
        return;
    const QString text = DriverHelpText(texts, row);
    FitHelpFont(box, texts);
    box->setPlainText(text);
    if (text.isEmpty())
        return;

    QTextDocument* document = box->document();
    const int end = document->characterCount() - 1;
    QTextCharFormat plain;
    plain.setForeground(Qt::black);
    plain.setFontWeight(QFont::Normal);
    Format(box, plain, 0, end);

    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    Format(box, bold, 0, document->firstBlock().length() - 1);

    const QString warning = texts.LanguageString(kWarningText);
    const QTextCursor found = warning.isEmpty() ? QTextCursor()
                                                : document->find(warning, 0, QTextDocument::FindCaseSensitively);
    if (!found.isNull()) {
        QTextCharFormat marked;
        marked.setFontWeight(QFont::Bold);
        marked.setForeground(QColor(255, 0, 0));
        Format(box, marked, found.selectionStart(), found.selectionEnd());
    }
    ShowHeading(box);
}

void MostraDescrizioneParametro(QTextEdit* box, const LanguageTexts& texts, int16_t parameterIndex)
{
    for (std::size_t i = 0; i < kHelpRows.size(); ++i)
        if (kHelpRows[i].parameter == parameterIndex) {
            MostraDescrizioneRiga(box, texts, static_cast<int16_t>(i + 1));
            return;
        }
}
