/*
 * Builds the drawing from fixed tables of twip coordinates: the constructor makes the caption
 * strip, then BuildDrawing adds one child widget per table entry. Wires come first, so the
 * terminals, symbols and letters created later lie above them. The two side labels are made empty
 * and unplaced; InizializzaCaptions gives them text and position, so it must run before the widget
 * is shown or captured, and it may run again after a language change.
 */
#include "editors/crossover/CompensationSchematic.h"

#include "base/LanguageTexts.h"
#include "editors/crossover/FilterPictures.h"
#include "graphs/common/TwipsScale.h"
#include "widgets/ImageControl.h"
#include "widgets/LineControl.h"
#include "widgets/PanelColour.h"
#include "widgets/SharedPictures.h"
#include "widgets/WidgetTwips.h"

#include <QLabel>

namespace {
const QColor kResistorColour(0, 0, 170);
const QColor kReactiveColour(221, 0, 0);
const QString kPrintedTag = QStringLiteral("p");

constexpr int kRightLabelEdge = 3300;
constexpr int kSideLabelTop = 1065;

// A picture's box in twips. The boxes meet end to end: Rm starts at 1320 and is 720 high, so Cm
// starts at 2040, Lm at 2730, and Lm ends at 3420 on the lower rail.
struct Symbol
{
    int kind; // cell kind: 2 inductor, 3 capacitor, 4 resistor
    int left, top, width, height;
};
// R, Rm, Cm, Lm, Ce.
constexpr Symbol kSymbols[] = {
    {4, 1470, 600, 450, 720}, {4, 945, 1320, 450, 720},  {3, 945, 2040, 450, 690},
    {2, 945, 2730, 450, 690}, {3, 1980, 2040, 450, 690},
};

struct Wire
{
    int x1, y1, x2, y2;
};
// The two rails, then the node under R and the leads of Ce. Their x of 2205 is the middle of Ce's
// box, 1980 + 450 / 2.
constexpr Wire kWires[] = {
    {525, 600, 3000, 600},    {525, 3420, 3000, 3420},  {1140, 1320, 2205, 1320},
    {2205, 1320, 2205, 2040}, {2205, 2730, 2205, 3420},
};

constexpr QPoint kTerminals[] = {{300, 540}, {3000, 540}, {300, 3367}, {3000, 3367}};
// The same 2 to 1 shape as the 16 by 8 pin picture.
constexpr int kTerminalWidth = 240;
constexpr int kTerminalHeight = 120;

struct Letter
{
    const char* text;
    int left, top;
    bool resistor;
};
// Letters are tied to symbols by position alone, so a symbol that moves needs its letter moved
// too.
constexpr Letter kLetters[] = {
    {"R", 1110, 863, true},   {"Rm", 592, 1583, true},   {"Cm", 600, 2280, false},
    {"Lm", 607, 2978, false}, {"Ce", 2520, 2288, false},
};

void MarkPrinted(QWidget* widget) { widget->setProperty("Tag", kPrintedTag); }

QLabel* SideLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(8.25);
    label->setFont(font);
    MarkPrinted(label);
    return label;
}
} // namespace

CompensationSchematic::CompensationSchematic(const SharedPictures& shared, const FilterPictures& pictures,
                                             QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picSchema"));
    setAutoFillBackground(true);
    SetPaletteColour(this, QPalette::Window, kPanelBack);
    resize(kTwips.RoundToPixelsX(DesignWidth), kTwips.RoundToPixelsY(DesignHeight));

    // Made before the caption label, which therefore lies on top of it. Neither carries the
    // printed tag.
    imgCaptionSchema = new ImageControl(this);
    imgCaptionSchema->setPicture(shared.imgCaptionDark());
    PlaceInTwips(imgCaptionSchema, 0, 0, DesignWidth, 345);
    lblSchema = new QLabel(this);
    QFont captionFont = lblSchema->font();
    captionFont.setBold(true);
    captionFont.setPointSizeF(9.75);
    lblSchema->setFont(captionFont);
    SetPaletteColour(lblSchema, QPalette::WindowText, Qt::white);
    PlaceInTwips(lblSchema, 120, 45, 3255, 240);
    BuildDrawing(pictures);
}

void CompensationSchematic::BuildDrawing(const FilterPictures& pictures)
{
    for (const Wire& w : kWires) {
        auto* line = new LineControl(this);
        line->setLine(QLine(kTwips.RoundToPixelsX(w.x1), kTwips.RoundToPixelsY(w.y1), kTwips.RoundToPixelsX(w.x2),
                            kTwips.RoundToPixelsY(w.y2)));
        MarkPrinted(line);
    }
    for (const QPoint& at : kTerminals) {
        auto* terminal = new ImageControl(this);
        terminal->setPicture(pictures.imgPin());
        PlaceInTwips(terminal, at.x(), at.y(), kTerminalWidth, kTerminalHeight);
        terminal->Tag = kPrintedTag;
        MarkPrinted(terminal);
    }
    for (const Symbol& s : kSymbols) {
        auto* symbol = new ImageControl(this);
        // False picks the upright picture, since each symbol here stands on a vertical branch.
        symbol->setPicture(pictures.Element(s.kind, false));
        PlaceInTwips(symbol, s.left, s.top, s.width, s.height);
        symbol->Tag = kPrintedTag;
        MarkPrinted(symbol);
    }
    for (const Letter& l : kLetters) {
        QLabel* letter = SideLabel(this);
        letter->setText(QString::fromLatin1(l.text));
        SetPaletteColour(letter, QPalette::WindowText, l.resistor ? kResistorColour : kReactiveColour);
        letter->adjustSize();
        MoveInTwips(letter, l.left, l.top);
    }
    lblFiltro = SideLabel(this);
    lblAltoparlante = SideLabel(this);
}

void CompensationSchematic::InizializzaCaptions(const LanguageTexts& texts)
{
    lblSchema->setText(texts.LanguageString(13));
    lblFiltro->setText(texts.LanguageString(18));
    lblFiltro->adjustSize();
    MoveInTwips(lblFiltro, 120, kSideLabelTop);
    lblAltoparlante->setText(texts.LanguageString(16));
    lblAltoparlante->adjustSize();
    // Right-aligned, so the width must be final: adjustSize comes first. With 15 twips to a pixel
    // the edge is at 220, and a label 60 pixels wide starts at 160.
    lblAltoparlante->move(kTwips.RoundToPixelsX(kRightLabelEdge) - lblAltoparlante->width(),
                          kTwips.RoundToPixelsY(kSideLabelTop));
}
