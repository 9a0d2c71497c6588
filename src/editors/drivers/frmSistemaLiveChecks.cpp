#include "base/NumberText.h"
#include "base/RoundEven.h"
#include "base/TypedValueLimits.h"
#include "editors/drivers/GeometrySideView.h"
#include "editors/drivers/frmSistema.h"
#include "engine/NumericHelpers.h"
#include "widgets/MarkRefusedEntry.h"
#include "widgets/NumberBox.h"
#include "widgets/ResultsColours.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {
constexpr float kNearestOffset = 30.0f;

// The listening height refused by the check of the height box: below the floor, or so high (or
// low) against the distance that the vertical angle reaches 90 degrees. The ratio is taken to two
// decimals as a 16-bit hundredfold; a distance of 0, or one so small that the hundredfold leaves
// that range, refuses the height.
bool HeightRefused(float listening, float tweeter, float distance)
{
    if (listening < 0)
        return true;
    const double hundredfold = 100.0 * (listening - tweeter) / distance;
    if (!std::isfinite(hundredfold) || std::fabs(hundredfold) > 32767.0)
        return true;
    if (std::fabs(RoundHalfEven(hundredfold)) >= 100.0)
        return true;
    const double angle = RadiantiGradi(ArcoSeno(hundredfold / 100.0));
    return !TypedValueLimits::kListeningAngle.Holds(angle);
}
} // namespace

// The checks of the boxes as the user types, and OK's check of the ways' boxes by the same rules;
// the floor switch and strip, and the caption strip that moves the dialog.

void frmSistema::txtDistanza_tw_mic_Change()
{
    if (CaricamentoInCorso || !FocusDistanza)
        return;
    const std::optional<float> distance = Read(txtDistanza_tw_mic);
    if (!distance || *distance < TypedValueLimits::kListeningDistance.lowest) {
        ::EvidenziaCampo(txtDistanza_tw_mic, true);
        cmdOk->setEnabled(false);
        return;
    }
    ::EvidenziaCampo(txtDistanza_tw_mic, false);
    ComputeHeightFromBoxes();
    ComputeGeometryFromBoxes();
    cmdOk->setEnabled(true);
}

void frmSistema::txtAltezza_mic_Change()
{
    if (CaricamentoInCorso || !FocusAltezza)
        return;
    // The height is judged against the tweeter's height and the distance: while either is a text
    // that writes no number, the height cannot be taken, and nothing is computed from them.
    const std::optional<float> listening = Read(txtAltezza_mic);
    const std::optional<float> tweeter = Read(txtAltezza_tw);
    const std::optional<float> distance = Read(txtDistanza_tw_mic);
    if (!listening || !tweeter || !distance || HeightRefused(*listening, *tweeter, *distance)) {
        ::EvidenziaCampo(txtAltezza_mic, true);
        return;
    }
    ::EvidenziaCampo(txtAltezza_mic, false);
    if (!Feeds({txtAltezza_tw, txtDistanza_tw_mic}))
        return;
    const double angle = RadiantiGradi(ArcoSeno((*listening - *tweeter) / *distance));
    ShowNumber(txtAngolo_Verticale_mic, FormatDecimals(angle, 2), static_cast<float>(angle));
    ComputeGeometryFromBoxes();
}

void frmSistema::txtAngolo_Verticale_mic_Change()
{
    if (CaricamentoInCorso || !FocusAngolo)
        return;
    // Every angle is taken; a text that writes none is marked and moves nothing.
    const bool unread = !Read(txtAngolo_Verticale_mic);
    ::EvidenziaCampo(txtAngolo_Verticale_mic, unread);
    if (unread)
        return;
    ComputeHeightFromBoxes();
    ComputeGeometryFromBoxes();
}

void frmSistema::txtAltezza_tw_Change()
{
    if (CaricamentoInCorso)
        return;
    const std::optional<float> tweeter = Read(txtAltezza_tw);
    if (!tweeter) {
        ::EvidenziaCampo(txtAltezza_tw, true);
        return;
    }
    for (int w = 0; w < 3; ++w) {
        // A way's box that writes no number is that box's own refusal, not the tweeter's.
        const std::optional<float> below = Read(txtDistanza_tw[w]);
        if (below && *below > *tweeter) {
            ::EvidenziaCampo(txtAltezza_tw, true);
            return;
        }
        ::EvidenziaCampo(txtAltezza_tw, false);
    }
    ComputeHeightFromBoxes();
    ComputeGeometryFromBoxes();
}

void frmSistema::txtDistanza_tw_Change(int way)
{
    if (CaricamentoInCorso)
        return;
    const std::optional<float> below = Read(txtDistanza_tw[way]);
    const std::optional<float> tweeter = Read(txtAltezza_tw);
    const bool refused = !below || (tweeter && *below > *tweeter);
    ::EvidenziaCampo(txtDistanza_tw[way], refused);
    if (refused)
        return;
    // A tweeter height refused for this way's distance (in its range, so no other rule refuses
    // it) is taken again once no way lies below it.
    if (tweeter && txtAltezza_tw->Value() && MarkedInvalid(*txtAltezza_tw)) {
        for (int w = 0; w < 3; ++w)
            if (const std::optional<float> other = Read(txtDistanza_tw[w]); other && *other > *tweeter)
                return;
        ShowMark(txtAltezza_tw, false);
        ComputeHeightFromBoxes();
    }
    ComputeGeometryFromBoxes();
}

void frmSistema::txtOffset_tw_Change(int way)
{
    if (CaricamentoInCorso)
        return;
    const std::optional<float> behind = Read(txtOffset_tw[way]);
    const std::optional<float> distance = Read(txtDistanza_tw_mic);
    const bool refused = !behind || (distance && *behind < kNearestOffset - *distance);
    ::EvidenziaCampo(txtOffset_tw[way], refused);
    if (!refused)
        ComputeGeometryFromBoxes();
}

// The floor strip rises as the floor absorbs more, over the range the box takes; a text that
// writes no number moves it nowhere.
void frmSistema::txtAssorbimentoPavimento_Change()
{
    const std::optional<float> typed = Read(txtAssorbimentoPavimento);
    if (!typed)
        return;
    const ValueRange& range = TypedValueLimits::kFloorAbsorption;
    const float absorption = std::clamp(*typed, static_cast<float>(range.lowest), static_cast<float>(range.highest));
    picSistema->SetFloorTop(RoundEven(GeometrySideView::Height - 5 - 520.0 * absorption));
}

// The boxes with no live check of their own are marked at once while their text writes no
// number, as the checked ones are, and lose the mark once it writes one; their ranges are OK's.
void frmSistema::MarkUnreadText(NumberBox* box)
{
    if (CaricamentoInCorso)
        return;
    ::EvidenziaCampo(box, !Read(box));
}

void frmSistema::chkPavimento_Click()
{
    picSistema->SetFloorVisible(chkPavimento->isChecked());
    const bool shown = picSistema->FloorVisible();
    for (int w = 0; w < 3; ++w) {
        picSistema->SetLineVisible(SideViewLine::linFloorReflection1, w, shown);
        picSistema->SetLineVisible(SideViewLine::linFloorReflection2, w, shown);
        for (QLabel* label : {lblDistanzaRiflessione_mic[w], lblRitardoRiflessione_mic[w], lblPosizioneRiflessione[w]})
            label->setVisible(shown);
    }
}

// The caption strip moves the dialog like a title bar while the left button alone is held.
void frmSistema::TrascinaFinestraSistema(QWidget* caption, QEvent* event)
{
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonPress) {
        if (mouse->button() == Qt::LeftButton)
            caption->setCursor(Qt::SizeAllCursor);
        return;
    }
    if (mouse->buttons() != Qt::LeftButton) {
        caption->unsetCursor();
        return;
    }
    caption->setCursor(Qt::SizeAllCursor);
    if (QWindow* window = windowHandle())
        window->startSystemMove();
}

bool frmSistema::eventFilter(QObject* watched, QEvent* event)
{
    if (watched->objectName() == QLatin1String("lblCaption")
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)) {
        TrascinaFinestraSistema(static_cast<QWidget*>(watched), event);
        return false;
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const bool in = event->type() == QEvent::FocusIn;
        if (watched == txtDistanza_tw_mic)
            FocusDistanza = in;
        else if (watched == txtAngolo_Verticale_mic)
            FocusAngolo = in;
        else if (watched == txtAltezza_mic)
            FocusAltezza = in;
    }
    return QDialog::eventFilter(watched, event);
}

void frmSistema::keyPressEvent(QKeyEvent* event)
{
    // OK stays disabled while the distance typed is refused, and Enter would do nothing at all: it
    // is refused as OK's check refuses a box, so that the distance holds the keyboard with its text
    // selected, to be typed anew.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !cmdOk->isEnabled() && cmdOk->isVisible()) {
        ::MarkRefusedEntry(txtDistanza_tw_mic);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

std::vector<NumberBox*> frmSistema::BoxesBeyondTheirRanges() const
{
    // The boxes whose far ends come first; the near ends are the boxes' own rules, in their own
    // order, and so are the ends of the others.
    std::vector<NumberBox*> ranged{txtAltezza_tw, txtDistanza_tw_mic, txtAngolo_Verticale_mic, txtVolumeAmbiente};
    std::vector<NumberBox*> others{txtAltezza_mic, txtAngoloOrizzontale, txtAssorbimentoAmbiente,
                                   txtAssorbimentoPavimento};
    for (int w = 1; w < 3; ++w)
        if (!txtDistanza_tw[w]->isHidden() && txtDistanza_tw[w]->isEnabled())
            ranged.insert(ranged.end(), {txtDistanza_tw[w], txtOffset_tw[w]});
    // A text that is no whole number, or longer than the box takes, is refused in every box.
    const auto noNumber = [](const NumberBox* box) { return !box->Number(); };
    std::vector<NumberBox*> beyond;
    for (NumberBox* box : ranged)
        if (noNumber(box) || !(std::fabs(Number(box)) <= box->Range().highest))
            beyond.push_back(box);
    for (NumberBox* box : others)
        if (noNumber(box))
            beyond.push_back(box);
    return beyond;
}

NumberBox* frmSistema::BoxBeyondItsRange() const
{
    const std::vector<NumberBox*> beyond = BoxesBeyondTheirRanges();
    return beyond.empty() ? nullptr : beyond.front();
}

// The ways' boxes by the rules of their live checks, for each way whose boxes can be edited; the
// test reads the values, so a mark left from earlier typing blocks nothing.
bool frmSistema::WaysBoxesRefused()
{
    const float tweeter = Number(txtAltezza_tw);
    const float distance = Number(txtDistanza_tw_mic);
    for (int w = 1; w < 3; ++w) {
        if (txtDistanza_tw[w]->isHidden() || !txtDistanza_tw[w]->isEnabled())
            continue;
        if (Number(txtDistanza_tw[w]) > tweeter) {
            ::MarkRefusedEntry(txtDistanza_tw[w]);
            return true;
        }
        if (Number(txtOffset_tw[w]) < kNearestOffset - distance) {
            ::MarkRefusedEntry(txtOffset_tw[w]);
            return true;
        }
    }
    return false;
}
