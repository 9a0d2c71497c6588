/*
 * Creates the crossover design dialog's widgets at fixed places in twips, without the project's
 * data and without connections to the dialog's handlers. The pointers are null until BuildControls
 * has run, so it comes before anything else that uses them. Each widget belongs to its Qt parent,
 * the form or a panel on it, and the pointers are valid only as long as that parent lives. The
 * order of creation counts: later siblings lie over earlier ones, and the Tab key follows it by
 * default.
 */
#include "editors/crossover/frmCalcoloCrossover2Controls.h"

#include "base/TextLimits.h"
#include "base/TypedValueLimits.h"
#include "editors/crossover/frmCalcoloCrossover2Design.h"
#include "engine/NumericHelpers.h"
#include "engine/Progetto.h"
#include "graphs/common/TwipsScale.h"
#include "widgets/ImageControl.h"
#include "widgets/NumberBox.h"
#include "widgets/PanelColour.h"
#include "widgets/QtColour.h"
#include "widgets/SelectAllOnFocus.h"
#include "widgets/SharedPictures.h"
#include "widgets/TextFit.h"
#include "widgets/WidgetTwips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

QWidget* CrossoverPanel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    // A plain child widget does not paint its own background by default; without this the panel
    // colour would not show.
    panel->setAutoFillBackground(true);
    SetPaletteColour(panel, QPalette::Window, kPanelBack);
    return panel;
}

QFont BoldOf(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

void frmCalcoloCrossover2Controls::BuildControls(QWidget* form, const SharedPictures& pictures)
{
    using namespace frmCalcoloCrossover2Design;
    const QFont bold = BoldOf(form->font());
    // The strip is made before the panel's other controls so that a title, such as lblCrossover,
    // lies over it.
    auto caption = [&pictures](QWidget* panel, int width) {
        auto* strip = new ImageControl(panel);
        strip->setPicture(pictures.imgCaptionDark());
        PlaceInTwips(strip, 0, 0, width, 255);
        return strip;
    };
    auto box = [&](QWidget* panel) {
        auto* edit = new QLineEdit(panel);
        edit->setMaxLength(static_cast<int>(kLongestLineText));
        edit->setFont(bold);
        SelectAllOnFocus::Install(edit);
        return edit;
    };
    auto numberBox = [&](QWidget* panel, const ValueRange& range, int decimals) {
        auto* edit = new NumberBox(range, decimals, panel);
        edit->setFont(bold);
        return edit;
    };

    QWidget* picCrossover = CrossoverPanel(form);
    PlaceInTwips(picCrossover, 120, 120, 4455, 1245);
    caption(picCrossover, 4425);
    lblCrossover = new QLabel(picCrossover);
    lblCrossover->setObjectName(QStringLiteral("lblCrossover"));
    lblCrossover->setFont(bold);
    SetPaletteColour(lblCrossover, QPalette::WindowText, Qt::white);
    PlaceInTwips(lblCrossover, 120, 30, 3500, 195);
    lblNumeroVie = new QLabel(picCrossover);
    lblNumeroVie->setObjectName(QStringLiteral("lblNumeroVie"));
    PlaceInTwips(lblNumeroVie, 120, 435, 975, 195);
    cmbNumeroVie = new QComboBox(picCrossover);
    cmbNumeroVie->setFont(bold);
    PlaceInTwips(cmbNumeroVie, 1200, 375, 1000, 315);
    lblOrdineFiltro = new QLabel(picCrossover);
    lblOrdineFiltro->setObjectName(QStringLiteral("lblOrdineFiltro"));
    lblOrdineFiltro->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceInTwips(lblOrdineFiltro, 2520, 435, 750, 195);
    cmbOrdineFiltro = new QComboBox(picCrossover);
    cmbOrdineFiltro->setFont(bold);
    PlaceInTwips(cmbOrdineFiltro, 3335, 360, 1000, 315);
    // The three options exclude one another because they share a parent; moving one to another
    // panel would break that.
    optAPC = new QRadioButton(QStringLiteral("APC"), picCrossover);
    PlaceInTwips(optAPC, 120, 870, 650, 195);
    optCPC = new QRadioButton(QStringLiteral("CPC"), picCrossover);
    PlaceInTwips(optCPC, 840, 870, 650, 195);
    // Made without a text, as its word depends on the language; ImpostaAltoparlanti sets it.
    optCompromesso = new QRadioButton(picCrossover);
    PlaceInTwips(optCompromesso, 1560, 870, 1300, 195);
    lblAmpiezzaPicco = new QLabel(picCrossover);
    lblAmpiezzaPicco->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceInTwips(lblAmpiezzaPicco, 2895, 870, 985, 195);
    txtAmpiezzaPicco = numberBox(picCrossover, TypedValueLimits::kPeakAmplitude, 1);
    PlaceInTwips(txtAmpiezzaPicco, 3900, 810, 435, 315);
    SetWidestText(*txtAmpiezzaPicco, FormatDecimals(TypedValueLimits::kPeakAmplitude.highest, 2));
    // The peak starts disabled; the handlers of the order and the alignment enable it.
    lblAmpiezzaPicco->setEnabled(false);
    txtAmpiezzaPicco->setEnabled(false);

    // Panel 0 is for the upper cut-off and panel 1 for the lower. The connectors in paintEvent are
    // drawn at 1942 and 1942 + 1980 = 3922 twips and have to meet these panels, which span 1529 to
    // 2369 and 3480 to 4320, so a panel and its connector must be moved together.
    for (int k = 0; k < 2; ++k) {
        QWidget* picFiltro = CrossoverPanel(form);
        PlaceInTwips(picFiltro, 120, k == 0 ? 1529 : 3480, 4455, 840);
        caption(picFiltro, 4425);
        lblFt.at(k) = new QLabel(picFiltro);
        PlaceInTwips(lblFt.at(k), 120, 435, 2895, 195);
        txtFt.at(k) = numberBox(picFiltro, TypedValueLimits::kCutOffFrequency, 0);
        PlaceInTwips(txtFt.at(k), 3335, 375, 1000, 315);
        SetWidestText(*txtFt.at(k), FormatDecimals(TypedValueLimits::kCutOffFrequency.highest, 1));
    }

    for (int w = 0; w < WayCount; ++w) {
        // The panels start at 375, 2355 and 4335 twips. paintEvent draws each coloured bar from
        // 120 + top, and the panel covers all but its first 255 twips, where the driver's caption
        // stands.
        const int top = kPanelPitch * w;
        lblAltoparlante.at(w) = new QLabel(form);
        lblAltoparlante.at(w)->setFont(bold);
        PlaceInTwips(lblAltoparlante.at(w), 4828, 150 + top, w == 1 ? 3760 : 3495, 195);
        QWidget* panel = CrossoverPanel(form);
        picAltoparlante.at(w) = panel;
        // Without tracking, moves arrive only while a mouse button is held. The dialog's event
        // filter needs them from the button picture, to show its hover look, and from the panel,
        // to take that look away.
        panel->setMouseTracking(true);
        PlaceInTwips(panel, 4690, kDriverPanelTop + top, 3760, kDriverPanelHeight);
        imgSpeakerButton.at(w) = new ImageControl(panel);
        imgSpeakerButton.at(w)->setPicture(pictures.imgButton());
        imgSpeakerButton.at(w)->setCursor(Qt::PointingHandCursor);
        PlaceInTwips(imgSpeakerButton.at(w), 120, 120, 1170, 1170);
        // Gets no picture or place here: MostraAltoparlante centres it over the button, no larger
        // than the button, and raises it.
        imgSpeaker1.at(w) = new ImageControl(panel);
        imgSpeaker1.at(w)->setCursor(Qt::PointingHandCursor);
        for (ImageControl* picture : {imgSpeakerButton.at(w), imgSpeaker1.at(w)})
            picture->setMouseTracking(true);
        // The driver's editor by keys too, from its picture, which lies over the button.
        imgSpeaker1.at(w)->TakeKeys();
        lblSPeakerFile.at(w) = new QLabel(panel);
        PlaceInTwips(lblSPeakerFile.at(w), 1440, 120, 1490, 195);
        txtAltoparlante.at(w) = box(panel);
        PlaceInTwips(txtAltoparlante.at(w), 1380, 360, 2000, 315);
        lblRe.at(w) = new QLabel(panel);
        PlaceInTwips(lblRe.at(w), 1380, 885, 1420, 195);
        txtRe.at(w) = numberBox(panel, TypedValueLimits::kRe, 2);
        PlaceInTwips(txtRe.at(w), 2890, 825, 750, 315);
        SetWidestText(*txtRe.at(w), FormatDecimals(TypedValueLimits::kRe.highest, 2));
    }

    chkAggiornaGrafici = new QCheckBox(form);
    chkAggiornaGrafici->setChecked(true);
    lblAggiornaGrafici = new QLabel(form);
    SetPaletteColour(lblAggiornaGrafici, QPalette::WindowText, Qt::white);
    QFont buttons = form->font();
    buttons.setPointSizeF(9.75);
    // Made before OK, so that Tab goes through the two buttons from left to right.
    cmdCancel = new QPushButton(form);
    cmdOk = new QPushButton(form);
    for (QPushButton* button : {cmdOk, cmdCancel}) {
        button->setFont(buttons);
        // In a dialog a push button is auto-default unless told otherwise, and Cancel would take
        // over from OK as the default button on getting the focus.
        button->setAutoDefault(false);
    }
    cmdOk->setDefault(true);

    // The OK button's bottom lines up with the woofer panel's; the check box and its label sit
    // on the buttons' middle.
    const int okTop = kDriverPanelTop + 2 * kPanelPitch + kDriverPanelHeight - kButtonHeight;
    // okTop is 375 + 2 * 1980 + 1410 - 375 = 5370, so the buttons end at 5745 twips, as the last
    // panel does (4335 + 1410).
    PlaceInTwips(cmdOk, 3375, okTop, 1200, kButtonHeight);
    PlaceInTwips(cmdCancel, 2040, okTop, 1200, kButtonHeight);
    // In whole-number division this is 5370 + 187 - 97 = 5460, which puts the middle of the box
    // level with that of the buttons.
    PlaceInTwips(chkAggiornaGrafici, 120, okTop + kButtonHeight / 2 - 195 / 2, 195, 195);
    PlaceInTwips(lblAggiornaGrafici, 375, okTop + kButtonHeight / 2 - 195 / 2, 1530, 195);
    // The height follows from the buttons, 5745 + 120 = 5865 twips, so a change to the panels'
    // pitch or height resizes the dialog too.
    form->setFixedSize(kTwips.RoundToPixelsX(kDialogWidth), kTwips.RoundToPixelsY(okTop + kButtonHeight + 120));
}
