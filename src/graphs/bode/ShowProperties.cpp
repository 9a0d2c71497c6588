// The exchange between a Bode graph and its properties dialog: filling the window from the graph,
// showing it, and writing its values back after OK.
#include "base/LanguageTexts.h"
#include "base/NumberText.h"
#include "base/RoundEven.h"
#include "engine/AppState.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/bode/frmBodeGraphPreferences.h"
#include "graphs/bode/store/BodeAxes.h"
#include "platform/ModalPresenter.h"
#include "widgets/NumberBox.h"
#include "widgets/QtColour.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

namespace {
constexpr int RowPitch = 375; // the height of a row's check box plus 60

// The unit word that picks a curve's scale lists: "dB SPL" and "dB/V" both give "db".
QString UnitWord(const QString& udm)
{
    // What remains is the lower-case text before the first blank or slash.
    QString word = udm.trimmed().toLower();
    const qsizetype blank = word.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        word.truncate(blank);
    const qsizetype slash = word.indexOf(QLatin1Char('/'));
    if (slash >= 0)
        word.truncate(slash);
    return word;
}

// Offers the limits and ranges that suit the curve's unit; any other unit leaves both lists empty.
// SelectScaleEntry relies on the lists being filled first.
void FillScaleLists(QComboBox& yMin, QComboBox& yRange, const QString& udm)
{
    yMin.clear();
    yRange.clear();
    const QString word = UnitWord(udm);
    if (word == QLatin1String("db")) {
        for (int v = -20; v <= 90; v += 10)
            yMin.addItem(QStringLiteral("%1 dB").arg(v));
        yRange.addItems(
            {QStringLiteral("5 dB"), QStringLiteral("10 dB"), QStringLiteral("50 dB"), QStringLiteral("100 dB")});
    } else if (word == QLatin1String("deg")) {
        yMin.addItem(QStringLiteral("-180 deg"));
        yRange.addItem(QStringLiteral("360 deg"));
    } else if (word == QLatin1String("ohm")) {
        yMin.addItems({QStringLiteral("0 ohm"), QStringLiteral("2 ohm")});
        yRange.addItems({QStringLiteral("20 ohm"), QStringLiteral("50 ohm"), QStringLiteral("100 ohm")});
    }
    // Qt selects the first item added to an empty box. Taking that back leaves the choice to
    // SelectScaleEntry.
    yMin.setCurrentIndex(-1);
    yRange.setCurrentIndex(-1);
}

// Selects the entry that begins with the value; an entry that does not leaves the value and its
// unit in the box, so that a value without an entry shows as it is.
void SelectScaleEntry(QComboBox& box, float value, const QString& udm)
{
    // The whole first word is compared, so 5 does not pick "50 dB".
    const QString number = BodeAxes::ScaleTickText(value);
    for (int k = 0; k < box.count(); ++k) {
        if (box.itemText(k).section(QLatin1Char(' '), 0, 0) == number) {
            box.setCurrentIndex(k);
            return;
        }
        // Written at each entry that does not match and replaced if a later one does: for 10, "5
        // dB" first puts the bare value in the box, then "10 dB" is selected.
        box.setCurrentIndex(-1);
        box.setEditText(number + QLatin1Char(' ') + udm.trimmed());
    }
}

}

// Fills the window from the store, runs it, and only after OK hands it to AssegnaValoriGrafico.
// Any other way of closing leaves the curves and the appearance as they were.
void BodeGraph::ShowProperties()
{
    GraphHost& host = ActiveHost();
    frmBodeGraphPreferences window(*host.state, m_texts, *host.colours, *host.messages, this);
    // The window lives on the stack and its controls are read after it has closed, so Qt must not
    // delete it on closing.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.SetBodeGraphProperties(m_store);
    BodeAppearance look = m_store.Appearance();

    // Caption and colours.
    window.FillColours(look.Title,
                       {look.BackColor, look.GraphBackColor, look.GridFineColor, look.GridColor, look.TitleColor},
                       m_store.EnableColorsChange());

    // One row per enabled curve.
    int top = frmBodeGraphPreferences::RowTop;
    // any records whether there is a row at all, for the window's height; scaleChange whether at
    // least one enabled curve lets its scale be changed, for the scale and frequency controls.
    bool any = false;
    bool scaleChange = false;
    for (int i = 0; i < BodeCurveStore::NumberOfCurves; ++i) {
        const BodeCurve& curve = m_store.Curve(i);
        if (!curve.Enabled)
            continue;
        any = true;
        if (curve.EnableScale)
            scaleChange = true;
        // The row carries the curve's index, not its place in the window; AssegnaValoriGrafico
        // finds it again by that index.
        frmBodeGraphPreferences::CurveRow& row = window.CreateRow(i);
        FillScaleLists(*row.cmbYMin, *row.cmbYRange, curve.UDM);
        // Moves a control to the current row and keeps its size. top is captured by reference, so
        // the same lambda serves for the row at hand.
        const auto place = [&](QWidget& control, int left) {
            window.PlaceTwips(control, left, top, window.Twips().ToTwipsX(control.width()),
                              window.Twips().ToTwipsY(control.height()));
        };
        place(*row.ChkCurva, 60);
        place(*row.txtCurva, 300);
        place(*row.TxtSpessore, 3540);
        place(*row.cmbYMin, 4305);
        place(*row.cmbYRange, 5400);
        place(*row.chkPermanent, 4050);
        place(*row.chkSmoothing, 6550);
        row.ChkCurva->show();
        row.ChkCurva->setChecked(curve.Visible);
        frmBodeGraphPreferences::SetBackground(*row.txtCurva, ToQColor(look.GraphBackColor));
        frmBodeGraphPreferences::SetTextColour(*row.txtCurva, ToQColor(curve.Color));
        row.txtCurva->setText(curve.Caption);
        row.txtCurva->show();
        row.TxtSpessore->show();
        // The box takes widths from 1 to 4; a curve of width 6 shows 1.
        row.TxtSpessore->setText(QString::number(curve.Width >= 1 && curve.Width <= 4 ? curve.Width : 1));
        // Smoothing must be allowed both for the graph and for this curve.
        frmBodeGraphPreferences::ShowEnabled(*row.chkSmoothing, m_store.EnableSmoothing() && curve.EnableSmoothing);
        row.chkSmoothing->setChecked(curve.Smoothed);
        frmBodeGraphPreferences::ShowEnabled(*row.chkPermanent, m_store.EnableCurvesPermanent());
        row.chkPermanent->setChecked(curve.Permanent);
        frmBodeGraphPreferences::ShowEnabled(*row.cmbYMin, curve.EnableScale);
        frmBodeGraphPreferences::ShowEnabled(*row.cmbYRange, curve.EnableScale);
        SelectScaleEntry(*row.cmbYRange, curve.YRange, curve.UDM);
        SelectScaleEntry(*row.cmbYMin, curve.YMin, curve.UDM);
        top += RowPitch;
    }
    // The loop makes no row for a disabled first curve, but the window may hold one already; its
    // controls must not show.
    if (!m_store.Curve(0).Enabled)
        if (frmBodeGraphPreferences::CurveRow* row = window.Row(0))
            for (QWidget* w :
                 std::initializer_list<QWidget*>{row->ChkCurva, row->txtCurva, row->TxtSpessore, row->chkPermanent,
                                                 row->cmbYMin, row->cmbYRange, row->chkSmoothing})
                w->hide();
    // Opening the window decides anew whether any scale may change, whatever the user does next.
    m_store.SetEnableScaleChange(scaleChange);
    // top already stands one row past the last one. With two rows the height is RowTop + 750 + 60.
    window.SetClientHeightTwips(any ? top + 60 : frmBodeGraphPreferences::LineTop - 15);
    window.lblYMin->setVisible(scaleChange);
    window.lblYRange->setVisible(scaleChange);
    window.lblPermanent->setVisible(m_store.EnableCurvesPermanent());

    // General options. A grid style without an option (3) leaves all three clear.
    for (QRadioButton* option : window.OptGriglia) {
        // Qt does not let the checked button of an exclusive group be cleared, so the exclusion is
        // lifted for the moment of clearing.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    // The check also keeps the index inside the three options.
    if (look.GridStyle >= 0 && look.GridStyle <= 2)
        window.OptGriglia[static_cast<std::size_t>(look.GridStyle)]->setChecked(true);
    window.ChkTitolo->setChecked(look.TitleVisible);
    window.ChkScale->setChecked(look.ScaleVisible);
    window.chkGradiente->setChecked(look.GradientBackground);
    // Entries are compared by their number, not their text. If none equals the axis start, the
    // selection stays as the window set it.
    for (int k = 0; k < window.cmbFreqMin->count(); ++k)
        if (LeadingNumber(window.cmbFreqMin->itemText(k)) == m_store.xMin())
            window.cmbFreqMin->setCurrentIndex(k);
    window.TxtTitle->setText(look.Title.trimmed());
    window.TxtTitle->setVisible(m_store.EnableTitleChange());
    window.chkGradiente->setVisible(m_store.EnableGradient());
    window.lblGradienteVisibile->setVisible(m_store.EnableGradient());
    // The frequency axis is open to change under the same condition as the curve scales.
    window.cmbFreqMin->setEnabled(scaleChange);
    window.cmbFreqRange->setEnabled(scaleChange);
    window.cmbPenDown->setVisible(m_store.EnablePenDown());
    window.lblPenDown->setVisible(m_store.EnablePenDown());
    window.cmbPenUp->setVisible(m_store.EnablePenUp());
    window.lblPenUp->setVisible(m_store.EnablePenUp());
    window.cmbSmoothing->setVisible(m_store.EnableSmoothing());
    window.lblSmoothing->setVisible(m_store.EnableSmoothing());
    window.lblSmth->setVisible(m_store.EnableSmoothing());
    // Smoothing 1, 3 and 6 are entries 0, 1 and 2. Another value selects nothing, and
    // AssegnaValoriGrafico then keeps it.
    window.cmbSmoothing->setCurrentIndex(look.Smoothing == 1       ? 0
                                             : look.Smoothing == 3 ? 1
                                             : look.Smoothing == 6 ? 2
                                                                   : -1);

    window.CentreOver(*this);

    // Returns once the window is closed, which is why its exit value can be read right after.
    host.modal->RunModal(window);
    if (window.ExitValue() == QLatin1String("ok")) {
        AssegnaValoriGrafico(window);
        // The signal goes out when the store holds all new values but before the redraw, so what a
        // directly connected slot changes is still in the picture.
        m_view.AskCapture();
        emit PropertiesChanged();
        Redraw();
    }
}

// Writes the window back in three steps: the curves row by row, the appearance as a whole, then
// the frequency axis with its pen range. It expects a window filled by ShowProperties and leaves
// the redraw to it.
void BodeGraph::AssegnaValoriGrafico(frmBodeGraphPreferences& window)
{
    // Becomes the lowest index of a curve left visible, or stays -1 when there is none.
    int first = -1;
    bool changed = false;
    for (int i = 0; i < BodeCurveStore::NumberOfCurves; ++i) {
        const BodeCurve& curve = m_store.Curve(i);
        frmBodeGraphPreferences::CurveRow* row = window.Row(i);
        if (!curve.Enabled || !row)
            continue;
        const auto values = frmBodeGraphPreferences::ReadCurveRow(*row->ChkCurva, *row->chkPermanent, *row->txtCurva,
                                                                  *row->TxtSpessore);
        // Compared before SetCurveVisible writes, as curve may refer to the store's own entry and
        // would then already show the new value.
        changed = changed || values.Visible != curve.Visible;
        m_store.SetCurveVisible(i, values.Visible);
        if (first < 0 && values.Visible)
            first = i;
        m_store.SetCurveSmoothing(i, row->chkSmoothing->isChecked());
        m_store.SetCurvePermanent(i, values.Permanent);
        m_store.SetCurveCaption(i, values.Caption);
        m_store.SetCurveColor(i, values.Colour);
        m_store.SetCurveWidth(i, values.Width);
        // The index alone does not tell: in an editable box the text can differ from the entry
        // still selected, so both are checked.
        const bool firstEntryChosen = row->cmbYMin->count() > 0 && row->cmbYMin->currentIndex() == 0
            && row->cmbYMin->currentText() == row->cmbYMin->itemText(0);
        // An autoscaled curve with the first entry untouched keeps its lower limit; taking the
        // entry's number would overwrite the limit that curve has now.
        if (!(curve.Autoscale && firstEntryChosen)) {
            const float y = TextToNumber(row->cmbYMin->currentText());
            // Written only when the value differs and the curve lets its scale be changed.
            if (y != curve.YMin && curve.EnableScale)
                m_store.SetCurveYMin(i, y);
        }
        const float r = TextToNumber(row->cmbYRange->currentText());
        if (r != curve.YRange && curve.EnableScale) {
            m_store.SetCurveYRange(i, r);
            // The largest step follows the range: 100 gives 10, 50 and 20 give 5, 10 gives 1.
            m_store.SetCurveYMaxStep(i, r > 55 ? 10.0f : r > 15 ? 5.0f : 1.0f);
        }
    }

    // Starts from the present look, so that fields the window does not offer keep their values.
    BodeAppearance look = m_store.Appearance();
    // A grid style without an option (3) is kept when no option was chosen.
    for (std::size_t k = 0; k < window.OptGriglia.size(); ++k)
        if (window.OptGriglia[k]->isChecked())
            look.GridStyle = static_cast<std::int32_t>(k);
    // After OK the border is on, whatever it was before.
    look.BorderVisible = true;
    look.Title = window.TxtTitle->text().trimmed();
    // Swatches 11 to 15 hold the five colours in the order in which ShowProperties passed them to
    // FillColours.
    look.BackColor = window.SwatchColour(11);
    look.GraphBackColor = window.SwatchColour(12);
    look.GridFineColor = window.SwatchColour(13);
    look.GridColor = window.SwatchColour(14);
    look.TitleColor = window.SwatchColour(15);
    look.TitleVisible = window.ChkTitolo->isChecked();
    look.ScaleVisible = window.ChkScale->isChecked();
    look.GradientBackground = window.chkGradiente->isChecked();
    const int smoothing = window.cmbSmoothing->currentIndex();
    // Reverses the mapping made when the window was filled; without a selection the old smoothing
    // stays.
    if (smoothing >= 0 && smoothing <= 2)
        look.Smoothing = std::array<int, 3>{1, 3, 6}[static_cast<std::size_t>(smoothing)];
    m_store.SetAppearance(look);

    // An axis list without a selection keeps the axis: an empty text would read as 0 Hz over 0
    // decades, which cannot be drawn.
    const BodeGraphSettings& s = m_store.Settings();
    const float start = window.cmbFreqMin->currentIndex() >= 0 ? TextToNumber(window.cmbFreqMin->currentText())
                                                               : s.xMin;
    const float decades = window.cmbFreqRange->currentIndex() >= 0 ? TextToNumber(window.cmbFreqRange->currentText())
                                                                   : s.xRange;
    // Where the user may not choose the pen limits, the curves are drawn over the whole axis,
    // beginning at its start.
    const float penDown = m_store.EnablePenDown() ? TextToNumber(window.cmbPenDown->currentText()) : start;
    // The end of the axis is its start times ten for each decade: 20 Hz and 3 decades give 20000
    // Hz.
    const float penUp = m_store.EnablePenUp()
        ? TextToNumber(window.cmbPenUp->currentText())
        : static_cast<float>(std::pow(10.0, static_cast<double>(decades)) * start);
    m_store.SetFrequencyAxis(start, decades, RoundEven(penDown), RoundEven(penUp));

    // Where no curve has been set for the first scale, the first visible one takes it. With none
    // visible, first is still -1 and the scale stays unset.
    if (s.ScaleCurve[0] == -1)
        m_store.SetScaleCurve(0, first);
    ActiveHost().state->DialogCancelled = false;
    // Sent once, after everything is stored, however many curves were shown or hidden.
    if (changed)
        emit CurveVisibleChanged();
}
