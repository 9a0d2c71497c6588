#include "base/LanguageTexts.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "engine/NumericHelpers.h"
#include "engine/VerticalPolarDiagram.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/polar/PolarGraph.h"
#include "results/GraphMenu.h"
#include "results/ResultsGeometry.h"
#include "results/ScaleBadge.h"
#include "results/TwipsRectPlacement.h"
#include "results/frmGrafici.h"
#include "results/frmGraficiDesign.h"
#include "widgets/ImageControl.h"
#include "widgets/MarkRoom.h"
#include "widgets/NumberBox.h"
#include "widgets/QtColour.h"
#include "widgets/TextFit.h"
#include "widgets/TextRoom.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPoint>
#include <QResizeEvent>

#include <limits>
#include <optional>

namespace {

TwipsRect Twips(const QWidget* widget)
{
    const QRect g = widget->geometry();
    return {kTwips.RoundToTwipsX(g.x()), kTwips.RoundToTwipsY(g.y()), kTwips.RoundToTwipsX(g.width()),
            kTwips.RoundToTwipsY(g.height())};
}

int WidthTwips(const QWidget* widget) { return kTwips.RoundToTwipsX(widget->width()); }

int HeightTwips(const QWidget* widget) { return kTwips.RoundToTwipsY(widget->height()); }

void MoveLeft(QWidget* widget, int left) { widget->move(kTwips.RoundToPixelsX(left), widget->y()); }

// A widget's own resize handling, run at the size it has.
void ResizeInPlace(QWidget* widget)
{
    QResizeEvent resize(widget->size(), widget->size());
    QCoreApplication::sendEvent(widget, &resize);
}

// Gives a borrowed control back to one of the window's boxes.
void PutBack(QWidget* control, QWidget* box)
{
    control->setParent(box);
    control->show();
}

// The window's caption label sized to its text.
void SetCaptionText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

} // namespace

void frmGrafici::SistemaTextBoxGrafico()
{
    // The scale group follows the row and the graphs stand under it: all of them take the new
    // widths at once.
    LayOutResponseBox();
}

void frmGrafici::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOutWindow();
}

void frmGrafici::LayOutWindow()
{
    const int width = kTwips.RoundToTwipsX(this->width());
    const int height = kTwips.RoundToTwipsY(this->height());
    MoveLeft(lblCaption, 600);
    MoveLeft(imgAggiornaGrafici, 600 + WidthTwips(lblCaption) + 240);

    const std::array<QWidget*, 8> strip{chkFlagFiltro,    lblFlagFiltro,    chkFlagRisposta,  lblFlagRisposta,
                                        chkFlagImpedenza, lblFlagImpedenza, chkFlagPavimento, lblFlagPavimento};
    const int refreshRight = Twips(imgAggiornaGrafici).left + WidthTwips(imgAggiornaGrafici);
    // The strip's places from the given left end on (beside the refresh image, or anywhere up to
    // the right edge), at the sizes its captions have now.
    const auto stripLefts = [&](int leftEnd) {
        std::array<int, 8> widths{};
        for (std::size_t i = 0; i < strip.size(); ++i)
            widths[i] = kTwips.RoundToTwipsX(BoxPlace(*strip[i]).width()); // a switch's box, not its mark's room
        return SwitchStripLefts(width, widths, leftEnd);
    };
    constexpr int kAgainstTheRightEdge = std::numeric_limits<int>::min() / 2;
    // Where the strip does not stand beside the caption and the refresh image at its designed
    // size, its captions take one smaller size, down to the smallest readable one, rather than run
    // under the refresh image.
    const std::array<QLabel*, 4> flags{lblFlagFiltro, lblFlagRisposta, lblFlagImpedenza, lblFlagPavimento};
    const double design = DesignedPointSize(*lblFlagFiltro);
    const auto sizeFlags = [&flags, design](double size) {
        for (QLabel* flag : flags) {
            QFont font = flag->font();
            font.setPointSizeF(size);
            flag->setFont(font);
            flag->adjustSize();
            SetDesignPointSize(*flag, design);
        }
    };
    double size = design;
    sizeFlags(size);
    std::optional<std::array<int, 8>> lefts = stripLefts(refreshRight);
    while (!lefts && size > kSmallestCaptionSize + 0.01) {
        size -= 0.5;
        sizeFlags(size);
        lefts = stripLefts(refreshRight);
    }
    const bool tabs = !imgTab[0]->isHidden() || !imgTab[1]->isHidden() || !imgTab[2]->isHidden();
    int secondLine = 0;
    if (!lefts) {
        sizeFlags(design);
        lefts = stripLefts(refreshRight);
    }
    if (!lefts) {
        const auto right = stripLefts(kAgainstTheRightEdge);
        const bool fits = right && (*right)[0] >= 0;
        if (fits && !tabs) {
            // Without tabs (the separate windows' layout) a window too narrow for the strip beside
            // its caption even then gives the strip a second line of the caption strip,
            // right-aligned at its designed size; the panels start that much lower.
            secondLine = frmGraficiDesign::kCaptionStripHeight;
            lefts = right;
        } else if (fits && strip[7]->geometry().right() >= this->width()) {
            // Left where it was, the strip would reach past the right edge of a window made
            // narrower than its caption and the strip need together: where the window holds the
            // strip alone, it stands against the right edge all the same.
            lefts = right;
        }
    }
    imgCaption->resize(this->width(), kTwips.RoundToPixelsY(frmGraficiDesign::kCaptionStripHeight + secondLine));
    if (lefts)
        for (std::size_t i = 0; i < strip.size(); ++i)
            MoveBox(*strip[i],
                    QPoint(kTwips.RoundToPixelsX((*lefts)[i]),
                           kTwips.RoundToPixelsY(frmGraficiDesign::kStripTop + secondLine)));
    for (QWidget* item : strip)
        item->raise();

    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const bool tabShown = !imgTab[k]->isHidden();
        const TwipsRect place = PanelPlace(Twips(picTabPanel[k]).left, Twips(imgTab[k]).top + secondLine, tabShown,
                                           width, height);
        // A panel without its tab stands alone and takes a border of its own.
        picTabPanel[k]->setProperty("bordered", !tabShown);
        Place(picTabPanel[k], place);
    }
}

void frmGrafici::LayOutPanel(int index)
{
    QWidget* panel = picTabPanel[static_cast<std::size_t>(index)];
    const int layout = m_s.state.Environment(EnvLayout).ToInteger();
    const TwipsSize content = PanelContentSize(WidthTwips(panel), HeightTwips(panel));
    const TwipsRect whole{120, 120, content.width, content.height};
    if (index == 0) {
        const Progetto& project = m_s.state.ProgettoCorrente;
        // A drag resizes the panel at every step with the same position: a box that shows its
        // value already keeps it, and the titles that quote the boxes stay as they are.
        bool refilled = false;
        // Each box keeps the exact value behind its text, so that a later commit stores the
        // project's own values and not their rounded texts.
        const auto refill = [this, &refilled](NumberBox* box, float value, int decimals) {
            const QString text = FormatDecimals(value, decimals);
            if (box->ShownText() == text)
                return;
            ShowFieldValue(box, text, value);
            refilled = true;
        };
        const float horizontal = project.Sistema.Valore(SisAngoloOrizzontale).ToSingle();
        for (std::size_t i = 0; i < 2; ++i) {
            refill(txtDistanza_mic[i], project.Altoparlante[0].Geometria[GeoDistanza], 0);
            refill(txtAngolo_Orizzontale_mic[i], horizontal, 1);
        }
        // The listening angle as stored, which every other writer of the box shows too: the
        // tweeter's path angle, computed again from the heights, may round to another text.
        refill(txtAngolo_Verticale_mic, project.Sistema.Valore(SisAngoloVerticale).ToSingle(), 1);
        // The vertical-angle box has no change handler, and the other boxes' handlers may have
        // rebuilt the titles before the last box was filled: the printed and copied titles must
        // state the position the boxes now show.
        if (refilled)
            SettaTitoliGrafici();
        if (imgTab[0]->isHidden() || layout == ModoSchermoPiccolo) {
            Place(picGraph1, whole);
        } else {
            const auto [response, impedance] = SplitResponseAndImpedance(content, HeightTwips(txtDistanza_mic[0]));
            Place(picGraph1, response);
            Place(picGraph2, impedance);
        }
    } else if (index == 1) {
        if (layout == ModoSchermoPiccolo) {
            Place(picGraph2, whole);
            return;
        }
        Place(picGraph3, whole);
        ComputePendingPolarDiagram();
    } else if (index == 2 && layout == ModoSchermoPiccolo) {
        Place(picGraph3, whole);
        ComputePendingPolarDiagram();
    }
}

void frmGrafici::ComputePendingPolarDiagram()
{
    AppState& state = m_s.state;
    if (!state.PolareDaAggiornare)
        return;
    const float reference = state.ProgettoCorrente.Generale(GenFrequenzaRiferimento).ToSingle();
    CalcolaDiagrammaPolareVerticale(m_s.engine,
                                    static_cast<int16_t>(Graphs().Response.SearchCursorFrequency(reference)));
    state.PolareDaAggiornare = false;
}

void frmGrafici::LayOutResponseBox()
{
    const int boxHeight = HeightTwips(txtDistanza_mic[0]);
    const std::array<QWidget*, 6> row{lblDistanza[0],          txtDistanza_mic[0],      lblAngoloVerticale,
                                      txtAngolo_Verticale_mic, lblAngoloOrizzontale[0], txtAngolo_Orizzontale_mic[0]};
    std::array<int, 6> widths{};
    for (std::size_t i = 0; i < row.size(); ++i)
        widths[i] = WidthTwips(row[i]);
    const ListeningRowPlaces places = ListeningRowPlace(WidthTwips(picGraph1), widths, boxHeight, Twips(lblScala),
                                                        Twips(lbl50dB), Twips(lbl5dB));
    for (std::size_t i = 0; i < row.size(); ++i) {
        const int top = (i % 2 == 0 ? frmGraficiDesign::kRowLabelTop : frmGraficiDesign::kRowTop)
            + places.row[i].line * boxHeight;
        row[i]->move(kTwips.RoundToPixelsX(places.row[i].left), kTwips.RoundToPixelsY(top));
    }
    Place(lblScala, places.group.caption);
    Place(lbl50dB, places.group.wide);
    Place(lbl5dB, places.group.fine);
    const TwipsRect graph = ResponseGraphPlace(WidthTwips(picGraph1), HeightTwips(picGraph1), places.lines * boxHeight);
    // Only the graph on show takes the new place: a graph sized while hidden would trace its whole
    // history at that size for nothing. The other one takes the place when it is shown.
    const bool fineShown = lbl50dB->isEnabled();
    Place(&BodeGraph1(fineShown ? 2 : 0), graph);
    BodeGraph1(2).setVisible(fineShown);
    BodeGraph1(0).setVisible(!fineShown);
}

void frmGrafici::LayOutImpedanceBox()
{
    // Lent to its window of its own (the separate-windows layout), the graph is laid out there.
    if (BodeGraph1(1).parentWidget() != picGraph2)
        return;
    const int pixel = kTwips.RoundToTwipsY(1);
    Place(&BodeGraph1(1), {0, pixel, WidthTwips(picGraph2), HeightTwips(picGraph2) - pixel});
}

void frmGrafici::LayOutPolarBox()
{
    if (m_polarGraph->parentWidget() != picGraph3)
        return;
    const PolarBoxPlaces places = PolarBoxPlace(
        WidthTwips(picGraph3), HeightTwips(picGraph3),
        {frmGraficiDesign::kFrameMicrophoneWidth, frmGraficiDesign::kFrameMicrophoneHeight},
        {frmGraficiDesign::kFrameReferenceWidth, frmGraficiDesign::kFrameReferenceHeight});
    Place(m_polarGraph, places.graph);
    Place(fraRiferimento, places.reference);
    fraRiferimento->raise();
    Place(fraMicrofono, places.microphone);
    fraMicrofono->raise();
}

void frmGrafici::PaintPanelBorder(int index)
{
    QWidget* panel = picTabPanel[static_cast<std::size_t>(index)];
    QPainter p(panel);
    if (panel->property("bordered").toBool()) {
        p.setPen(ToQColor(0x808080));
        p.drawRect(panel->rect().adjusted(0, 0, -1, -1));
        return;
    }
    p.setPen(ToQColor(frmGraficiDesign::kPanelOutline));
    p.drawRect(panel->rect().adjusted(0, 0, -1, -1));
    const QWidget* tab = imgTab[static_cast<std::size_t>(index)];
    p.setPen(panel->palette().color(QPalette::Window));
    p.drawLine(tab->x() - panel->x() + 1, 0, tab->x() + tab->width() - panel->x() - 1, 0);
}

// ---- The tabs and graph boxes as the window layouts arrange them -------------------------

std::array<QString, 3> frmGrafici::TabCaptions(TabArrangement arrangement) const
{
    namespace design = frmGraficiDesign;
    const auto ls = [this](int n) { return m_s.texts.LanguageString(n); };
    if (arrangement == TabArrangement::ThreeTabs)
        return {ls(design::kResponseWord), ls(design::kImpedanceWord), ls(design::kTabPolar)};
    return {ls(design::kTabResponse), ls(design::kTabPolar), ls(design::kTabPolar)};
}

void frmGrafici::ArrangeTabs(TabArrangement arrangement)
{
    if (arrangement == TabArrangement::SeparateWindows) {
        SetCaptionText(lblCaption, m_s.texts.LanguageString(frmGraficiDesign::kCaptionSeparate));
        imgTab_Click(0);
        for (std::size_t i = 0; i < 3; ++i) {
            lblTab[i]->hide();
            imgTab[i]->hide();
        }
        picGraph2->hide();
        LayOutAgain();
        // The polar diagram shows in its own window from now on.
        m_s.graphMenu.ShowPolarGraphEntries();
        return;
    }
    // Back from the separate windows, the window's own caption and the first two tabs again.
    if (const QString caption = m_s.texts.LanguageString(frmGraficiDesign::kCaption); lblCaption->text() != caption)
        SetCaptionText(lblCaption, caption);
    for (std::size_t i = 0; i < 2; ++i) {
        lblTab[i]->show();
        imgTab[i]->show();
    }
    // Every resize of the main window arranges the tabs again; a caption that shows already has
    // been fitted to its tab.
    const std::array<QString, 3> captions = TabCaptions(arrangement);
    for (std::size_t i = 0; i < captions.size(); ++i)
        if (lblTab[i]->text() != captions[i])
            SetTabCaption(static_cast<int>(i), captions[i]);
    const bool three = arrangement == TabArrangement::ThreeTabs;
    lblTab[2]->setVisible(three);
    imgTab[2]->setVisible(three);
    if (!three)
        picTabPanel[2]->hide();
    PutIntoTab(picGraph2, three ? 1 : 0);
    PutIntoTab(picGraph3, three ? 2 : 1);
    LayOutAgain();
}

void frmGrafici::PutIntoTab(QWidget* box, int tab)
{
    box->setParent(picTabPanel.at(static_cast<std::size_t>(tab)));
    box->show();
}

void frmGrafici::LayOutAgain()
{
    ResizeInPlace(this);
    for (QWidget* panel : picTabPanel)
        ResizeInPlace(panel);
}

frmGrafici::PolarParts frmGrafici::LendPolarParts() { return {m_polarGraph, fraRiferimento, fraMicrofono}; }

void frmGrafici::TakeBackLentGraphs()
{
    PutBack(&BodeGraph1(1), picGraph2);
    for (QWidget* control : {static_cast<QWidget*>(m_polarGraph), static_cast<QWidget*>(fraRiferimento),
                             static_cast<QWidget*>(fraMicrofono)})
        PutBack(control, picGraph3);
    ResizeInPlace(picGraph2);
    ResizeInPlace(picGraph3);
}

void frmGrafici::SetSwitch(Switch which, bool on)
{
    QCheckBox* const boxes[] = {chkFlagFiltro, chkFlagRisposta, chkFlagImpedenza, chkFlagPavimento};
    boxes[static_cast<int>(which)]->setChecked(on);
}
