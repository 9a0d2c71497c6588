/*
 * Creates the driver editor's widgets and gives most of them their place, font, colours and tab
 * order. The parameter panel is built from the table of numeric fields, each row giving a caption,
 * a number box and a plus and a minus picture. The labels, fields and pictures go into maps keyed
 * by parameter, through which the window later finds them. The graph panel ties a graph to the
 * curve store passed in, and the buttons come last because their tab order starts from widgets of
 * the parameter panel.
 */
#include "editors/drivers/frmLoudspeakerControls.h"

#include "base/TextLimits.h"
#include "base/TypedValueLimits.h"
#include "editors/drivers/frmLoudspeakerDesign.h"
#include "engine/NumericHelpers.h"
#include "graphs/bode/BodeGraph.h"
#include "widgets/ImageControl.h"
#include "widgets/NumberBox.h"
#include "widgets/SelectAllOnFocus.h"
#include "widgets/SharedPictures.h"
#include "widgets/TextFit.h"
#include "widgets/UnitForms.h"
#include "widgets/WidgetTwips.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>

namespace {
// Draws the small button face. The rectangle is given as 9 by 9 because a one-pixel outline covers
// one pixel more than its size, which fills the 10 by 10 picture to its edge.
QPixmap StepPicture(bool plus)
{
    QPixmap picture(10, 10);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QColor(0x64, 0x64, 0x64));
    painter.drawRect(0, 0, 9, 9);
    painter.setPen(Qt::black);
    painter.drawLine(2, 5, 7, 5);
    if (plus)
        painter.drawLine(5, 2, 5, 7);
    return picture;
}

} // namespace

void frmLoudspeakerControls::BuildControls(QWidget* form, const SharedPictures& pictures, BodeCurveStore& curves,
                                           const LanguageTexts& texts)
{
    linAppColor = new QFrame(form);
    frmLoudspeakerDesign::SetColours(linAppColor, SharedPictures::AccentColour(), Qt::white);
    // This must run before BuildButtons, which looks up the Le field and the help box to continue
    // the tab order.
    BuildParameterPanel(form, pictures);
    BuildGraphPanel(form, pictures, curves, texts);
    BuildButtons(form);
}

void frmLoudspeakerControls::BuildParameterPanel(QWidget* form, const SharedPictures& pictures)
{
    picParametri = new QWidget(form);
    frmLoudspeakerDesign::SetColours(picParametri, kPanelBack, Qt::black);
    PlaceInTwips(picParametri, frmLoudspeakerDesign::kMargin, frmLoudspeakerDesign::kPanelTop,
                 frmLoudspeakerDesign::kParameterPanelWidth, frmLoudspeakerDesign::kParameterPanelHeight);

    auto* caption = new ImageControl(picParametri);
    caption->setPicture(pictures.imgCaptionDark());
    PlaceInTwips(caption, 0, 0, frmLoudspeakerDesign::kParameterPanelWidth, frmLoudspeakerDesign::kCaptionHeight);
    lblCaptionParametri = new QLabel(caption);
    frmLoudspeakerDesign::SetColours(lblCaptionParametri, Qt::transparent, Qt::white);
    // The label is a child of the caption picture; with its background left unfilled, the picture
    // shows through behind the text.
    lblCaptionParametri->setAutoFillBackground(false);
    PlaceInTwips(lblCaptionParametri, frmLoudspeakerDesign::kMargin, 0,
                 frmLoudspeakerDesign::kParameterPanelWidth - frmLoudspeakerDesign::kMargin,
                 frmLoudspeakerDesign::kCaptionHeight);

    QFont fieldFont = form->font();
    fieldFont.setBold(true);
    fieldFont.setPointSizeF(8.25);
    // Files each label under its parameter, which is how ImpostaCaptions finds the name and type
    // labels to put their texts in.
    const auto makeLabel = [this](int parameter, int left, int top) {
        auto* label = new QLabel(picParametri);
        PlaceInTwips(label, left, top, frmLoudspeakerDesign::kLabelWidth, frmLoudspeakerDesign::kFieldHeight);
        lblVarWoofer[parameter] = label;
        return label;
    };
    // The range decides the kind of field: with one it is a NumberBox of two decimals, without one
    // a plain line edit. Only the plain one gets a length limit and select-all on focus here.
    const auto makeField = [&](int parameter, int left, int top, int width, const ValueRange* range) {
        QLineEdit* field = range ? new NumberBox(*range, 2, picParametri) : new QLineEdit(picParametri);
        field->setFont(fieldFont);
        frmLoudspeakerDesign::SetColours(field, Qt::white, Qt::black);
        PlaceInTwips(field, left, top, width, frmLoudspeakerDesign::kFieldHeight);
        if (!range) {
            field->setMaxLength(static_cast<int>(kLongestLineText));
            SelectAllOnFocus::Install(field);
        }
        txtValue[parameter] = field;
        return field;
    };

    makeLabel(ParNome, frmLoudspeakerDesign::kLeftLabel, frmLoudspeakerDesign::kNameRowTop);
    QLineEdit* name = makeField(ParNome, frmLoudspeakerDesign::kWideField, frmLoudspeakerDesign::kNameRowTop,
                                frmLoudspeakerDesign::kWideFieldWidth, nullptr);
    makeLabel(ParTipo, frmLoudspeakerDesign::kLeftLabel, frmLoudspeakerDesign::kTypeRowTop);
    cmbTipo = new QComboBox(picParametri);
    cmbTipo->setFont(fieldFont);
    PlaceInTwips(cmbTipo, frmLoudspeakerDesign::kWideField, frmLoudspeakerDesign::kTypeRowTop,
                 frmLoudspeakerDesign::kWideFieldWidth, frmLoudspeakerDesign::kFieldHeight);

    // This heading is fixed text; the other two are created empty and take theirs from the
    // language texts in ImpostaCaptions.
    lblParametri = new QLabel(QStringLiteral("Thiele-Small"), picParametri);
    PlaceInTwips(lblParametri, frmLoudspeakerDesign::kLeftLabel, frmLoudspeakerDesign::kHeadingTop,
                 frmLoudspeakerDesign::kDivider - frmLoudspeakerDesign::kLeftLabel, frmLoudspeakerDesign::kFieldHeight);
    lblRisposta = new QLabel(picParametri);
    PlaceInTwips(lblRisposta, frmLoudspeakerDesign::kRightLabel, frmLoudspeakerDesign::kHeadingTop,
                 frmLoudspeakerDesign::kParameterPanelWidth - frmLoudspeakerDesign::kRightLabel,
                 frmLoudspeakerDesign::kFieldHeight);
    lblImpedenza = new QLabel(picParametri);
    PlaceInTwips(lblImpedenza, frmLoudspeakerDesign::kRightLabel, frmLoudspeakerDesign::kImpedanceHeadingTop,
                 frmLoudspeakerDesign::kParameterPanelWidth - frmLoudspeakerDesign::kRightLabel,
                 frmLoudspeakerDesign::kFieldHeight);
    for (QLabel* heading : {lblParametri, lblRisposta, lblImpedenza}) {
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
    }
    // Measures are in twips, 15 to a pixel at 96 dpi, so the divider is one pixel wide.
    auto* divider = new QFrame(picParametri);
    divider->setFrameShape(QFrame::VLine);
    PlaceInTwips(divider, frmLoudspeakerDesign::kDivider, frmLoudspeakerDesign::kHeadingTop, 15,
                 frmLoudspeakerDesign::kParameterPanelHeight - frmLoudspeakerDesign::kHeadingTop
                     - frmLoudspeakerDesign::kMargin);

    // previous carries the tab chain: name, type, then the numeric fields in the order of the
    // table. Moving a row in the table moves its field in the tab order as well.
    QWidget* previous = cmbTipo;
    QWidget::setTabOrder(name, cmbTipo);
    for (const frmLoudspeakerDesign::NumericField& f : frmLoudspeakerDesign::kNumericFields) {
        makeLabel(f.parameter, f.left, f.top)->setText(QString::fromLatin1(f.caption));
        // The table gives only the caption's left edge; that edge tells which of the two columns
        // the field belongs to.
        const int fieldLeft = f.left == frmLoudspeakerDesign::kLeftLabel ? frmLoudspeakerDesign::kLeftField
                                                                         : frmLoudspeakerDesign::kRightField;
        QLineEdit* field = makeField(f.parameter, fieldLeft, f.top, frmLoudspeakerDesign::kFieldWidth, f.range);
        // The field takes the unit its caption shows ("Re (ohm):", "dB/oct.:" shows none).
        if (auto* box = qobject_cast<NumberBox*>(field))
            box->SetCaptionUnit(UnitInCaption(QString::fromLatin1(f.caption)));
        field->setProperty("Tag", frmLoudspeakerDesign::kNumericTag);
        QWidget::setTabOrder(previous, field);
        previous = field;
        // The pictures stand 15 twips to the right of the field, the plus at the row's top and the
        // minus below it with the same gap of 15.
        const int pictureLeft = fieldLeft + frmLoudspeakerDesign::kFieldWidth + 15;
        for (bool plus : {true, false}) {
            auto* picture = new ImageControl(picParametri);
            picture->setPicture(StepPicture(plus));
            PlaceInTwips(picture, pictureLeft, f.top + (plus ? 0 : frmLoudspeakerDesign::kStepPictureSize + 15),
                         frmLoudspeakerDesign::kStepPictureSize, frmLoudspeakerDesign::kStepPictureSize);
            picture->setCursor(Qt::PointingHandCursor);
            (plus ? imgPlus : imgMinus)[f.parameter] = picture;
        }
        // The widest value a field holds (Fs and Fa go up to 999999); with the step pictures on
        // its right, a field that needs more room takes it from its caption's side.
        SetWidestText(*field, FormatDecimals(TypedValueLimits::kDriverFrequency.highest, 0));
    }
    // ParFLe has a caption but no entry in txtValue, so loading a way passes over its stored
    // value: lblFle is set from the driver's type instead.
    makeLabel(ParFLe, frmLoudspeakerDesign::kRightLabel, frmLoudspeakerDesign::kFleTop)
        ->setText(QStringLiteral("FLe (Hz):"));
    // Left without text on purpose of order: TypeChanged converts Le only when this label already
    // shows "1k" or "10k", so the first type loaded leaves Le alone.
    lblFle = new QLabel(picParametri);
    lblFle->setFont(fieldFont);
    lblFle->setFrameShape(QFrame::Box);
    lblFle->setAlignment(Qt::AlignCenter);
    frmLoudspeakerDesign::SetColours(lblFle, Qt::white, QColor(0xFF, 0, 0));
    PlaceInTwips(lblFle, frmLoudspeakerDesign::kRightField, frmLoudspeakerDesign::kFleTop,
                 frmLoudspeakerDesign::kFieldWidth, frmLoudspeakerDesign::kFieldHeight);
    lblVarWoofer[ParNome]->setText(QString()); // captions in the current language: ImpostaCaptions

    rtbDescrizione = new QTextBrowser(form);
    rtbDescrizione->setReadOnly(true);
    // A Tab stop, so that a help longer than the box can be read by keys as by the wheel: it takes
    // only the keys that scroll it (the window's key filter).
    rtbDescrizione->setFocusPolicy(Qt::StrongFocus);
    frmLoudspeakerDesign::SetColours(rtbDescrizione, Qt::white, Qt::black);
    PlaceInTwips(rtbDescrizione, frmLoudspeakerDesign::kMargin, frmLoudspeakerDesign::kHelpTop,
                 frmLoudspeakerDesign::kParameterPanelWidth, frmLoudspeakerDesign::kHelpHeight);
    // Hidden while the panel is being built; Form_Load shows it once the captions are set.
    rtbDescrizione->hide();
}

void frmLoudspeakerControls::BuildGraphPanel(QWidget* form, const SharedPictures& pictures, BodeCurveStore& curves,
                                             const LanguageTexts& texts)
{
    picGrafico = new QWidget(form);
    frmLoudspeakerDesign::SetColours(picGrafico, kPanelBack, Qt::black);
    PlaceInTwips(picGrafico, frmLoudspeakerDesign::kGraphPanelLeft, frmLoudspeakerDesign::kPanelTop,
                 frmLoudspeakerDesign::kGraphPanelWidth, frmLoudspeakerDesign::kGraphPanelHeight);

    // The caption bar is the parent of the title, the angle's label and the angle box, so they
    // move with it. It is kept in no member, and its object name is the means to find it again.
    // None of these four is placed here.
    auto* caption = new ImageControl(picGrafico);
    caption->setObjectName(QStringLiteral("imgCaptionGrafico"));
    caption->setPicture(pictures.imgCaptionDark());
    lblCaptionGrafico = new QLabel(caption);
    frmLoudspeakerDesign::SetColours(lblCaptionGrafico, Qt::transparent, Qt::white);
    lblCaptionGrafico->setAutoFillBackground(false);
    lblAngoloFuoriAsse = new QLabel(caption);
    frmLoudspeakerDesign::SetColours(lblAngoloFuoriAsse, Qt::transparent, Qt::white);
    lblAngoloFuoriAsse->setAutoFillBackground(false);
    txtAngoloFuoriAsse = new NumberBox(TypedValueLimits::kOffAxisAngle, 0, caption);
    frmLoudspeakerDesign::SetColours(txtAngoloFuoriAsse, Qt::white, Qt::black);
    // A stepped angle shows two decimals, and one stepped below nought its sign, until the check.
    SetWidestText(*txtAngoloFuoriAsse, FormatDecimals(TypedValueLimits::kOffAxisAngle.lowest, 2));

    // The graph draws from a store it does not own, so the window must delete the graph before
    // that store goes. The look is set on the store, not on the graph widget.
    BodeGraph1 = new BodeGraph(curves, texts, picGrafico);
    curves.SetBackColor(frmLoudspeakerDesign::kGraphBack);
    curves.SetGridStyle(2);
    curves.SetTitleColor(frmLoudspeakerDesign::kGrey);
    curves.SetCursorColor(frmLoudspeakerDesign::kCursorColour);
    curves.SetTransparent(false);
    curves.SetxAxisCaption(QString());
    curves.SetPrintTitle(QString());
}

void frmLoudspeakerControls::BuildButtons(QWidget* form)
{
    QFont buttonFont = form->font();
    buttonFont.setPointSizeF(9.75);
    const auto makeButton = [&](int left) {
        auto* button = new QPushButton(form);
        button->setFont(buttonFont);
        // In a QDialog an auto-default button becomes the default while it has the focus. Turning
        // that off keeps cmdCalcola, set below, as the one default button, so that Enter means
        // compute and not OK or Cancel.
        button->setAutoDefault(false);
        PlaceInTwips(button, left, frmLoudspeakerDesign::kButtonTop, frmLoudspeakerDesign::kButtonWidth,
                     frmLoudspeakerDesign::kButtonHeight);
        return button;
    };
    // The buttons start 1440 twips apart, which is 96 pixels at 15 twips each.
    cmdOk = makeButton(120);
    cmdCancel = makeButton(1560);
    cmdCalcola = makeButton(3000);
    cmdCalcola->setDefault(true);
    // Takes up the tab chain at the Le field and leads it on through the help box to OK, Cancel
    // and Calcola. setTabOrder links two widgets at a time, so the pairs have to be given in this
    // sequence.
    QWidget::setTabOrder(txtValue.at(ParLe), rtbDescrizione);
    QWidget::setTabOrder(rtbDescrizione, cmdOk);
    QWidget::setTabOrder(cmdOk, cmdCancel);
    QWidget::setTabOrder(cmdCancel, cmdCalcola);
}
