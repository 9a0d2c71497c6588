#include "editors/crossover/frmFiltroControls.h"

#include "editors/crossover/FilterPictures.h"
#include "editors/crossover/FilterWindowColours.h"
#include "editors/crossover/FilterWindowFrame.h"
#include "editors/crossover/FilterWindowServices.h"
#include "editors/crossover/LadderCellText.h"
#include "editors/crossover/ValueBox.h"
#include "editors/crossover/ValueBoxWidest.h"
#include "graphs/common/TwipsScale.h"
#include "widgets/ImageControl.h"
#include "widgets/KeyCaption.h"
#include "widgets/LineControl.h"
#include "widgets/MarkRoom.h"
#include "widgets/SharedPictures.h"
#include "widgets/SpreadAlongLine.h"
#include "widgets/TextFit.h"
#include "widgets/TextRoom.h"
#include "widgets/WidgetTwips.h"

#include <QAction>
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QMenu>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Value-box text colours by cell array: resistors dark blue, main elements red, parallel
// elements green, branch-top elements orange.
QColor BoxColour(SlotCells cells)
{
    switch (cells) {
    case SlotCells::R:
        return QColor(0x00, 0x00, 0xAA);
    case SlotCells::Z:
        return QColor(0xDD, 0x00, 0x00);
    case SlotCells::Za:
        return QColor(0x00, 0xAA, 0x00);
    case SlotCells::Zb:
        return QColor(0xF8, 0x6C, 0x06);
    }
    return Qt::black;
}

} // namespace

QRect frmFiltroControls::ToPixels(const QRect& twips)
{
    return QRect(kTwips.RoundToPixelsX(twips.left()), kTwips.RoundToPixelsY(twips.top()),
                 kTwips.RoundToPixelsX(twips.width()), kTwips.RoundToPixelsY(twips.height()));
}

QLine frmFiltroControls::ToPixels(const QLine& twips)
{
    return QLine(kTwips.RoundToPixelsX(twips.x1()), kTwips.RoundToPixelsY(twips.y1()),
                 kTwips.RoundToPixelsX(twips.x2()), kTwips.RoundToPixelsY(twips.y2()));
}

frmFiltroControls::SlotArrays frmFiltroControls::Arrays(SlotCells cells)
{
    switch (cells) {
    case SlotCells::R:
        return {&imgR, &txtR};
    case SlotCells::Z:
        return {&imgZ, &txtZ};
    case SlotCells::Za:
        return {&imgZa, &txtZa};
    case SlotCells::Zb:
        break;
    }
    return {&imgZb, &txtZb};
}

void frmFiltroControls::BuildControls(QWidget* form, ValueBoxHost& boxHost, const FilterWindowServices& services,
                                      const FilterWindowFrame& frame)
{
    using namespace FilterDesign;
    picLeft = new QWidget(form);
    picLeft->setAutoFillBackground(true);
    PlaceInTwips(picLeft, 0, 0, LeftBarWidth, LeftBarHeight);

    imgCaption = new ImageControl(form);
    imgCaption->setMouseTracking(true); // a move without a button restores the pointer
    chkWayEnabled = new QCheckBox(imgCaption);
    PlaceWithMarkRoom(*chkWayEnabled, ToPixels(QRect(CheckLeft - CaptionLeft, CheckTop, CheckSize, CheckSize)),
                      SharedPictures::CaptionDarkGround());

    lblNomeFiltro = new QLabel(form);
    lblNomeFiltro->setMouseTracking(true);
    QFont titleFont = lblNomeFiltro->font();
    titleFont.setPointSizeF(9.75);
    titleFont.setBold(true);
    lblNomeFiltro->setFont(titleFont);
    lblAggiorna = new KeyCaption(form); // its click is the window's, by keys as well
    for (QLabel* label : std::initializer_list<QLabel*>{lblNomeFiltro, lblAggiorna}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Active, QPalette::WindowText, Qt::white);
        palette.setColor(QPalette::Inactive, QPalette::WindowText, Qt::white);
        palette.setColor(QPalette::Disabled, QPalette::WindowText, kDisabledText);
        label->setPalette(palette);
    }
    lblAggiorna->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    imgOk = new ImageControl(form);

    picCell = new QWidget(form);
    picCell->setAutoFillBackground(true);
    picCell->setMouseTracking(true);
    SetTextColour(picCell, QPalette::Window, kWindowBack);
    PlaceInTwips(picCell, CellLeft, CellTop, frame.CellWidth, CellHeight);

    mnuComponente = new QMenu(form);
    mnuInduttanza = mnuComponente->addAction(QString());
    mnuCondensatore = mnuComponente->addAction(QString());
    mnuResistenza = mnuComponente->addAction(QString());
    mnuElimina = mnuComponente->addAction(QString());
    mnuFiltro = new QMenu(form);
    mnuFiltroAbilita = mnuFiltro->addAction(QString());
    mnuFiltroAbilita->setCheckable(true);
    mnuFiltroAggiorna = mnuFiltro->addAction(QString());

    BuildSchematic(services, boxHost);
    LayOutSchematic(frame);
    PlaceValueBoxes(frame);
}

void frmFiltroControls::BuildSchematic(const FilterWindowServices& services, ValueBoxHost& boxHost)
{
    const FilterPictures& pictures = services.pictures;
    for (const LadderSlot& slot : LadderSlots()) {
        auto* image = new ImageControl(picCell);
        image->setGeometry(ToPixels(slot.image));
        image->setEnabled(slot.enabled);
        image->Tag = QStringLiteral("p");
        image->setPicture(pictures.Element(CellShort, IsHorizontalPosition(slot.position)));
        image->SetMouseIcon(pictures.HandCursor());
        image->setMouseTracking(true);

        // A resistor box always stands for a resistor; the others for the kind their slot shows.
        const auto kind = [image, resistor = slot.cells == SlotCells::R] {
            return resistor ? CellResistor : TagKind(image->Tag).value_or(CellOpen);
        };
        auto* box = new ValueBox(boxHost, services.clipboard, kind, picCell);
        box->setGeometry(ToPixels(slot.box));
        box->setAlignment(slot.alignment);
        QFont font(QStringLiteral("Times New Roman"));
        font.setPointSizeF(FilterDesign::ValueBoxPointSize);
        box->setFont(font);
        SetTextColour(box, QPalette::Base, kWindowBack);
        SetTextColour(box, QPalette::Text, BoxColour(slot.cells));
        box->setProperty("Tag", QStringLiteral("pn"));
        box->hide();

        const SlotArrays arrays = Arrays(slot.cells);
        arrays.images->at(slot.position) = image;
        arrays.boxes->at(slot.position) = box;
    }
    for (const WirePiece& piece : WirePieces()) {
        auto* wire = new ImageControl(picCell);
        wire->setGeometry(ToPixels(piece.image));
        wire->setPicture(pictures.imgCCOrizz());
        wire->Tag = QStringLiteral("p");
        wire->setMouseTracking(true);
        imgCC[piece.position] = wire;
    }
    for (const ConnectionLine& connection : ConnectionLines()) {
        auto* line = new LineControl(picCell);
        line->setLine(ToPixels(connection.line));
        line->hide();
        (connection.first ? linZa1 : linZa2)[connection.position] = line;
    }

    imgPinPlus = new ImageControl(picCell);
    PlaceInTwips(imgPinPlus, 60, 405, 240, 120);
    imgPinPlus->setPicture(pictures.imgPin());
    lblPinPlus = new QLabel(QStringLiteral("+"), picCell);
    PlaceInTwips(lblPinPlus, 60, 210, 240, 195);
    imgPinMinus = new ImageControl(picCell);
    PlaceInTwips(imgPinMinus, 60, 2497, 240, 120);
    imgPinMinus->setPicture(pictures.imgPin());

    Line1 = new LineControl(picCell);
    linGround = new LineControl(picCell);
    imgSpeakerButton = new ImageControl(picCell);
    imgSpeakerButton->setPicture(services.shared.imgButton());
    imgSpeaker1 = new ImageControl(picCell);
    imgSpeaker2 = new ImageControl(picCell);
    imgSpeaker2->hide();
    imgPolarità = new ImageControl(picCell);
    imgPolarità->Tag = QStringLiteral("+");
    imgPolarità->setPicture(pictures.imgPlus());
    lblFase = new QLabel(picCell);
    lblFase->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTipo = new QLabel(picCell);
    lblTipo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The labels of the schematic use the small dialog font, so that they stay clear of its lines.
    for (QLabel* label : {lblFase, lblTipo}) {
        QFont font = label->font();
        font.setPointSizeF(8.25);
        label->setFont(font);
    }
    lblNome = new QLabel(picCell);
    lblNome->hide();
    lblTipo->setMouseTracking(true);

    // The image buttons show the hand all the time.
    for (ImageControl* button : {imgOk, imgPolarità, imgSpeaker1, imgSpeakerButton}) {
        button->SetMouseIcon(pictures.HandCursor());
        button->SetMousePointer(ImageControl::CustomPointer);
        button->setMouseTracking(true);
    }
    // The OK, the driver (its picture lies over its button) and the polarity reach the keyboard.
    for (ImageControl* button : {imgOk, imgSpeaker1, imgPolarità})
        button->TakeKeys();

    // The wires, pins and driver of the schematic are printed in the report's snapshot of it.
    std::vector<LineControl*> lines{Line1, linGround};
    for (const auto* array : {&linZa1, &linZa2})
        lines.insert(lines.end(), array->begin(), array->end());
    for (LineControl* line : lines) {
        if (line)
            line->setProperty("Tag", QStringLiteral("p"));
    }
    for (ImageControl* image : {imgPinPlus, imgPinMinus, imgSpeaker1})
        image->Tag = QStringLiteral("p");
    lblPinPlus->setProperty("Tag", QStringLiteral("p"));

    // Value boxes lie in front of everything drawn.
    for (ValueBox* box : picCell->findChildren<ValueBox*>())
        box->raise();
}

// The driver line moves to the right end of R5, and what stands beside it follows.
void frmFiltroControls::LayOutSchematic(const FilterWindowFrame& frame)
{
    using namespace FilterDesign;
    const FilterWindowFrame& f = frame;
    Line1->setLine(ToPixels(QLine(f.DriverLineX, GroundY, f.DriverLineX, DriverLineTop)));
    linGround->setLine(ToPixels(QLine(GroundLeft, GroundY, f.GroundRight, GroundY)));
    PlaceInTwips(imgSpeakerButton, f.SpeakerButtonLeft, SpeakerButtonTop, SpeakerButtonWidth, SpeakerButtonHeight);
    PlaceInTwips(imgPolarità, f.PolarityLeft, PolarityTop, PolaritySize, PolaritySize);
    PlaceInTwips(lblFase, f.PhaseCaptionRight - 1200, PhaseCaptionTop, 1200, 195);
    PlaceInTwips(lblTipo, f.TypeLabelRight - 2400, TypeLabelTop, 2400, 240);
}

// Each value box is as wide as the widest value it takes: a centred box grows on both sides, a
// right-aligned one to the left and a left-aligned one to the right, so that its text stays where
// the design puts it. The boxes side by side on the top line, up to the driver line, then move
// apart where they would touch, starting clear of the input's "+" and ending before the margin
// the schematic's controls keep from its right edge, as the pins keep it from the left.
void frmFiltroControls::PlaceValueBoxes(const FilterWindowFrame& frame)
{
    // Pixels between two boxes of the top line. The boxes draw no frame and keep a margin of
    // their own inside, so at their widest values their texts still stand several pixels apart;
    // a wider gap would leave the five boxes no room between the "+" and the margin.
    constexpr int kGap = 2;
    std::vector<std::pair<ValueBox*, LineSpan>> topLine;
    // The slots of one kind take the same values: the widest is found once for each kind and font,
    // not once for each of the ladder's boxes.
    struct Widest
    {
        SlotCells cells;
        QFont font;
        QString text;
    };
    std::vector<Widest> found;
    const auto widest = [&found](SlotCells cells, const QFont& font) {
        for (const Widest& w : found)
            if (w.cells == cells && w.font == font)
                return w.text;
        found.push_back({cells, font, WidestValueText(cells, font)});
        return found.back().text;
    };
    for (const LadderSlot& slot : LadderSlots()) {
        ValueBox* box = SlotBox(slot.cells, slot.position);
        // Declaring the widest value fits the box to it at once: from here on it has that width.
        SetWidestText(*box, widest(slot.cells, box->font()));
        const QRect design = ToPixels(slot.box);
        const int width = std::max(box->width(), design.width());
        int left = design.left();
        if (slot.alignment & Qt::AlignHCenter)
            left = design.left() - (width - design.width()) / 2;
        else if (slot.alignment & Qt::AlignRight)
            left = design.left() + design.width() - width;
        box->setGeometry(left, design.top(), width, design.height());
        const bool series = slot.cells == SlotCells::R || slot.cells == SlotCells::Z;
        if (series && IsHorizontalPosition(slot.position) && slot.box.left() < frame.DriverLineX)
            topLine.push_back({box, {left, width}});
    }
    std::sort(topLine.begin(), topLine.end(),
              [](const auto& a, const auto& b) { return a.second.start < b.second.start; });
    std::vector<LineSpan> wanted;
    for (const auto& entry : topLine)
        wanted.push_back(entry.second);
    const int first = lblPinPlus->x() + Advance(lblPinPlus->font(), lblPinPlus->text()) + kGap;
    const int margin = std::min(imgPinPlus->x(), kTwips.RoundToPixelsX(kHolderMarginTwips));
    const std::vector<int> starts = SpreadAlongLine(wanted, kGap, first, picCell->width() - margin);
    for (std::size_t i = 0; i < topLine.size(); ++i)
        topLine[i].first->move(starts[i], topLine[i].first->y());
}

void frmFiltroControls::PlaceCaptionStrip(const FilterWindowFrame& frame)
{
    using namespace FilterDesign;
    const FilterWindowFrame& f = frame;
    PlaceInTwips(imgCaption, CaptionLeft, 0, f.CaptionWidth, CaptionHeight);
    PlaceInTwips(imgOk, f.OkLeft, OkTop, OkWidth, OkHeight);
    PlaceInTwips(lblAggiorna, f.RefreshLeft, RefreshTop, RefreshWidth, RefreshHeight);
    // The caption's text keeps clear of its keyboard mark's ring (the caption's own margins): it
    // takes that room from the free strip on its left, so its text keeps the room it had.
    const QMargins clear = lblAggiorna->contentsMargins();
    lblAggiorna->setGeometry(lblAggiorna->geometry().adjusted(-(clear.left() + clear.right()), 0, 0, 0));
    PlaceInTwips(lblNomeFiltro, f.TitleLeft, TitleTop, f.TitleWidth, CaptionHeight - TitleTop);
}
