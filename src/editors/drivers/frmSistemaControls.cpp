#include "editors/drivers/frmSistemaControls.h"

#include "base/TypedValueLimits.h"
#include "editors/drivers/GeometrySideView.h"
#include "editors/drivers/frmSistemaDesign.h"
#include "engine/NumericHelpers.h"
#include "widgets/CaptionGroup.h"
#include "widgets/ImageControl.h"
#include "widgets/NumberBox.h"
#include "widgets/PanelColour.h"
#include "widgets/SharedPictures.h"
#include "widgets/TextFit.h"
#include "widgets/WidgetTwips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QColor kOffsetBack(0xF6, 0xF2, 0xAE);
const QColor kLengthColour(0x00, 0x00, 0xDD);
const QColor kTweeterDelayColour(0x00, 0x66, 0x00);
const QColor kDelayColour(0xDD, 0x00, 0xDD);
const QColor kPositionColour(0xFF, 0x00, 0x00);

constexpr int kSystemDialogWidth = 12240;
constexpr int kPanelsTop = 5760;
constexpr int kPanelHeight = 870; // the caption strip and one row
constexpr int kSystemButtonHeight = 360;
// The most characters a box's number may have.
constexpr int kBoxCharacters = 10;

// Places of the derived labels by way.
constexpr std::array<QPoint, 3> kDistancePlace{QPoint(0, 0), QPoint(6405, 1600), QPoint(6405, 2400)};
constexpr std::array<QPoint, 3> kAnglePlace{QPoint(7375, 535), QPoint(8100, 1380), QPoint(8100, 1770)};
constexpr std::array<QPoint, 3> kDelayPlace{QPoint(6405, 1305), QPoint(6405, 1795), QPoint(6405, 2595)};
constexpr std::array<QPoint, 3> kReflectedPlace{QPoint(7920, 3480), QPoint(8100, 2790), QPoint(8400, 2160)};
constexpr std::array<QPoint, 3> kReflectedDelayPlace{QPoint(7920, 3675), QPoint(8100, 2990), QPoint(8400, 2355)};
constexpr std::array<QPoint, 3> kReflectionPlace{QPoint(6720, 4600), QPoint(6100, 4800), QPoint(5160, 4600)};
constexpr std::array<QPoint, 3> kTypePlace{QPoint(2860, 1410), QPoint(2868, 2760), QPoint(2860, 4095)};
constexpr int kTweeterHeightBoxWidth = 800;
constexpr std::array<QPoint, 3> kWayDistanceBox{QPoint(0, 0), QPoint(4030, 1659), QPoint(4600, 3009)};
// The captions of the ways' vertical distances stand right of their dimension lines: the midrange's
// between the tweeter's axis and its box, the woofer's below its box, where no path of the sound
// runs while the floor reflection is off. A long caption takes a second line before a smaller font.
constexpr std::array<QRect, 3> kWayDistanceCaption{QRect(), QRect(4475, 1175, 1525, 454), QRect(5060, 3330, 2020, 454)};
// The tweeter height's caption stands inside the cabinet, above its box and left of the tweeter.
constexpr QRect kTweeterHeightCaption(GeometrySideView::CabinetLeft + 75, 540,
                                      frmSistemaDesign::kTweeterHeightRight - GeometrySideView::CabinetLeft - 75, 435);

QLabel* WrappedCaption(QWidget* parent, const QRect& twips, Qt::Alignment alignment)
{
    auto* caption = new QLabel(parent);
    caption->setWordWrap(true);
    caption->setAlignment(alignment);
    PlaceInTwips(caption, twips.x(), twips.y(), twips.width(), twips.height());
    return caption;
}
} // namespace

void frmSistemaControls::BuildControls(QWidget* form, const SharedPictures& pictures)
{
    QFont bold = form->font();
    bold.setBold(true);
    auto caption = [&](QWidget* parent, int left, int top, int width) {
        auto* strip = new ImageControl(parent);
        strip->setPicture(pictures.imgCaptionDark());
        PlaceInTwips(strip, left, top, width, 345);
        return strip;
    };
    auto box = [&](QWidget* parent, const ValueRange& range, int decimals, QRect place) {
        auto* edit = new NumberBox(range, decimals, parent);
        edit->setFont(bold);
        edit->SetMaxCharacters(kBoxCharacters);
        edit->setAlignment(Qt::AlignCenter);
        PlaceInTwips(edit, place.x(), place.y(), place.width(), 285);
        return edit;
    };
    // A value, like a caption outside the cabinet, hides the lines behind it on the drawing's
    // colour, so that no path runs through its text.
    auto derived = [&](const QPoint& place, const QColor& colour) {
        auto* label = new QLabel(picSistema);
        label->setAutoFillBackground(true);
        SetPaletteColour(label, QPalette::WindowText, colour);
        label->setAlignment(Qt::AlignCenter);
        MoveInTwips(label, place.x(), place.y());
        return label;
    };
    auto label = [&](QWidget* parent, int left, int top) {
        auto* text = new QLabel(parent);
        MoveInTwips(text, left, top);
        return text;
    };

    caption(form, 120, 120, 12000);
    auto* lblCaption = new QLabel(form);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    QFont captionFont = bold;
    captionFont.setPointSizeF(9.75);
    lblCaption->setFont(captionFont);
    SetPaletteColour(lblCaption, QPalette::WindowText, Qt::white);
    PlaceInTwips(lblCaption, 240, 165, 11700, 240);
    lblCaption->setMouseTracking(true);

    picSistema = new GeometrySideView(form);
    MoveInTwips(picSistema, 120, 465);
    using namespace TypedValueLimits;
    txtAltezza_tw = box(
        picSistema, kHeight, 1,
        {frmSistemaDesign::kTweeterHeightRight - kTweeterHeightBoxWidth, 990, kTweeterHeightBoxWidth, 0});
    txtDistanza_tw_mic = box(picSistema, kListeningDistance, 1, {6045, 985, 800, 0});
    txtAngolo_Verticale_mic = box(picSistema, kListeningAngle, 1, {7740, 985, 800, 0});
    // The listening height has no range of its own: the dialog holds it to the tweeter's height
    // plus the distance.
    txtAltezza_mic = box(picSistema, FileValueLimits::kFiniteSingle, 1, {9900, 3960, 800, 0});
    txtAngoloOrizzontale = box(picSistema, kListeningAngle, 1, {9900, 4440, 800, 0});
    SetWidestText(*txtAltezza_tw, FormatDecimals(kHeight.highest, 1));
    SetWidestText(*txtDistanza_tw_mic, FormatDecimals(kListeningDistance.highest, 1));
    // The listening height the live check computes, with two decimals: at most the tweeter's height
    // plus the distance.
    SetWidestText(*txtAltezza_mic, FormatDecimals(kHeight.highest + kListeningDistance.highest, 2));
    SetWidestText(*txtAngolo_Verticale_mic, FormatDecimals(kListeningAngle.lowest, 1));
    WrappedCaption(picSistema, kTweeterHeightCaption, Qt::AlignRight | Qt::AlignBottom)
        ->setObjectName(QStringLiteral("lblAltezzatweeter"));
    // The captions over the distance and angle boxes take two lines where one is too short; they
    // reach up into the free band above the drawing rather than shrink.
    QLabel* distanceCaption = WrappedCaption(picSistema, QRect(5628, 445, 1635, 495),
                                             Qt::AlignHCenter | Qt::AlignBottom);
    distanceCaption->setObjectName(QStringLiteral("Label21"));
    lblAngolo_Verticale_mic[0] = WrappedCaption(picSistema, QRect(7375, 445, 1530, 495),
                                                Qt::AlignHCenter | Qt::AlignBottom);
    for (const char* name : {"lblAltezza_mic", "Label22"})
        (new QLabel(picSistema))->setObjectName(QString::fromLatin1(name));

    for (int w = 0; w < 3; ++w) {
        lblRitardo_mic[w] = derived(kDelayPlace[w], w == 0 ? kTweeterDelayColour : kDelayColour);
        lblDistanzaRiflessione_mic[w] = derived(kReflectedPlace[w], kLengthColour);
        lblRitardoRiflessione_mic[w] = derived(kReflectedDelayPlace[w], kDelayColour);
        lblPosizioneRiflessione[w] = derived(kReflectionPlace[w], kPositionColour);
        lblTipo[w] = label(picSistema, kTypePlace[w].x(), kTypePlace[w].y());
        lblTipo[w]->setFont(bold);
        lblOffset_tw[w] = new QLabel(picSistema);
        if (w == 0) {
            // The tweeter against itself: never shown, always 0.
            txtDistanza_tw[w] = new NumberBox(kWayOffset, 1, picSistema);
            txtOffset_tw[w] = new NumberBox(kWayOffset, 1, picSistema);
            txtDistanza_tw[w]->setText(QStringLiteral("0"));
            txtOffset_tw[w]->setText(QStringLiteral("0"));
            txtDistanza_tw[w]->hide();
            txtOffset_tw[w]->hide();
            lblOffset_tw[w]->hide();
            continue;
        }
        txtDistanza_tw[w] = box(picSistema, kWayOffset, 1, {kWayDistanceBox[w].x(), kWayDistanceBox[w].y(), 800, 0});
        txtOffset_tw[w] = box(picSistema, kWayOffset, 1, {2605, frmSistemaDesign::kOffsetRow[w], 600, 0});
        for (NumberBox* offset : {txtDistanza_tw[w], txtOffset_tw[w]})
            SetWidestText(*offset, FormatDecimals(TypedValueLimits::kWayOffset.lowest, 1));
        lblDistanza_mic[w] = derived(kDistancePlace[w], kLengthColour);
        lblAngolo_Verticale_mic[w] = derived(kAnglePlace[w], kLengthColour);
        lblDistanza_Tw[w] = WrappedCaption(picSistema, kWayDistanceCaption[w],
                                           Qt::AlignLeft | (w == 1 ? Qt::AlignBottom : Qt::AlignTop));
        lblDistanza_Tw[w]->setAutoFillBackground(true);
        lblOffset_tw[w]->setAutoFillBackground(true);
        SetPaletteColour(lblOffset_tw[w], QPalette::Window, kOffsetBack);
        QFont sign = bold;
        sign.setPointSizeF(12);
        lblOffsetPlus[w] = label(picSistema, 3360, frmSistemaDesign::kOffsetRow[w] + 322);
        lblOffsetMinus[w] = label(picSistema, 3840, frmSistemaDesign::kOffsetRow[w] + 322);
        lblOffsetPlus[w]->setText(QStringLiteral("+"));
        lblOffsetMinus[w]->setText(QStringLiteral("-"));
        for (QLabel* mark : {lblOffsetPlus[w], lblOffsetMinus[w]}) {
            mark->setFont(sign);
            mark->adjustSize();
        }
        lblOffsetMinus[w]->setAutoFillBackground(true); // outside the cabinet, where paths run
    }
    const auto named = [this](const char* name) { return picSistema->findChild<QLabel*>(QString::fromLatin1(name)); };
    SetCaptionGroup({named("lblAltezzatweeter"), distanceCaption, lblAngolo_Verticale_mic[0], named("lblAltezza_mic"),
                     named("Label22"), lblDistanza_Tw[1], lblDistanza_Tw[2], lblOffset_tw[1], lblOffset_tw[2]});

    BuildRoomPanels(form, pictures, kPanelsTop);
    const int height = kPanelsTop + kPanelHeight + 120;
    QFont buttons = form->font();
    buttons.setPointSizeF(9.75);
    cmdCancel = new QPushButton(form);
    cmdOk = new QPushButton(form);
    PlaceInTwips(cmdCancel, 10920, height - kSystemButtonHeight - 120, 1200, kSystemButtonHeight);
    PlaceInTwips(cmdOk, 10920, height - 2 * kSystemButtonHeight - 240, 1200, kSystemButtonHeight);
    for (QPushButton* button : {cmdOk, cmdCancel}) {
        button->setFont(buttons);
        button->setAutoDefault(false);
    }
    cmdOk->setDefault(true);
    SetCaptionGroup({cmdOk, cmdCancel});
    form->setFixedSize(kTwips.RoundToPixelsX(kSystemDialogWidth), kTwips.RoundToPixelsY(height));
}

// The room and the floor panels, each cut to its caption strip and first row.
void frmSistemaControls::BuildRoomPanels(QWidget* form, const SharedPictures& pictures, int top)
{
    QFont bold = form->font();
    bold.setBold(true);
    auto panel = [&](int left, int width, const char* title) {
        auto* back = new QWidget(form);
        back->setAutoFillBackground(true);
        SetPaletteColour(back, QPalette::Window, kPanelBack);
        PlaceInTwips(back, left, top, width, kPanelHeight);
        auto* strip = new ImageControl(back);
        strip->setPicture(pictures.imgCaptionDark());
        PlaceInTwips(strip, 0, 0, width - 30, 345);
        auto* caption = new QLabel(back);
        caption->setObjectName(QString::fromLatin1(title));
        QFont captionFont = bold;
        captionFont.setPointSizeF(9.75);
        caption->setFont(captionFont);
        SetPaletteColour(caption, QPalette::WindowText, Qt::white);
        PlaceInTwips(caption, 120, 45, width - 240, 255);
        return back;
    };
    auto box = [&](QWidget* parent, const ValueRange& range, int left) {
        auto* edit = new NumberBox(range, 2, parent);
        edit->setFont(bold);
        edit->SetMaxCharacters(kBoxCharacters);
        PlaceInTwips(edit, left, 465, 800, 285);
        return edit;
    };
    QWidget* picAmbiente = panel(120, 6600, "lblAmbiente");
    auto* volume = new QLabel(picAmbiente);
    volume->setObjectName(QStringLiteral("lblVolumeAmbiente"));
    MoveInTwips(volume, 120, 510);
    // The volume's box stands far enough right for the longest translation of its caption at a
    // readable size, and still clear of the mean absorption's caption.
    txtVolumeAmbiente = box(picAmbiente, TypedValueLimits::kRoomVolume, 2400);
    SetWidestText(*txtVolumeAmbiente, FormatDecimals(TypedValueLimits::kRoomVolume.highest, 2));
    (new QLabel(picAmbiente))->setObjectName(QStringLiteral("lblAssorbimentoAmbiente"));
    txtAssorbimentoAmbiente = box(picAmbiente, TypedValueLimits::kRoomAbsorption, 5625);

    QWidget* picPareti = panel(6840, 3975, "lblPareti");
    auto* floor = new QLabel(picPareti);
    floor->setObjectName(QStringLiteral("lblAssorbimentoPavimento"));
    MoveInTwips(floor, 120, 510);
    txtAssorbimentoPavimento = box(picPareti, TypedValueLimits::kFloorAbsorption, 2775);
    chkPavimento = new QCheckBox(picPareti);
    PlaceInTwips(chkPavimento, 3630, 510, 195, 195);
    SetCaptionGroup({picAmbiente->findChild<QLabel*>(QStringLiteral("lblAmbiente")),
                     picPareti->findChild<QLabel*>(QStringLiteral("lblPareti"))});
    SetCaptionGroup({volume, picAmbiente->findChild<QLabel*>(QStringLiteral("lblAssorbimentoAmbiente")), floor});
}
