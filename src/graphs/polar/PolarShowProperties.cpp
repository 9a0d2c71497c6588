// The exchange between the polar graph and its properties window: filling the window from the
// graph, showing it, and writing its values back after OK.
#include "base/LanguageTexts.h"
#include "base/NumberText.h"
#include "base/RoundEven.h"
#include "engine/AppState.h"
#include "graphs/polar/PolarGraph.h"
#include "graphs/polar/frmPolarGraphPreferences.h"
#include "platform/ModalPresenter.h"
#include "widgets/NumberBox.h"
#include "widgets/QtColour.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <optional>

namespace {
// A level list holds its entries (decibels only) and shows the value with its unit as text.
void FillLevelList(QComboBox& list, const QStringList& decibelEntries, float value, const QString& udm)
{
    list.clear();
    // The ready-made entries are decibel steps, so a graph in another unit gets an empty list and
    // shows only its own value. Case and surrounding blanks in the unit do not matter: " DB "
    // counts as decibels.
    if (udm.trimmed().toLower() == QLatin1String("db"))
        list.addItems(decibelEntries);
    // Filling an empty list selects its first entry. The selection is dropped before the text is
    // set, because changing the index also replaces the text of an editable list.
    list.setCurrentIndex(-1);
    list.setEditText(QString::number(static_cast<double>(value)) + QLatin1Char(' ') + udm);
}

// The whole number a list's selected entry begins with; nothing without a selection.
std::optional<std::int32_t> SelectedWholeNumber(const QComboBox& list)
{
    // No selection has to stay distinct from zero, since "0 deg" is a valid entry of the start
    // angle list.
    if (list.currentIndex() < 0)
        return std::nullopt;
    return RoundEven(LeadingNumber(list.currentText()));
}
}

// Fills a local window from the store, runs it modally and writes back only when its exit value is
// "ok"; with any other value the settings and curves stay as they were.
void PolarGraph::ShowProperties()
{
    GraphHost& host = ActiveHost();
    PolarGraphSettings& s = m_store.Settings();
    frmPolarGraphPreferences window(*host.state, m_texts, *host.colours, *host.messages, this);
    window.SetPolarGraphProperties(m_store);

    // Colours.
    window.FillColours(s.Title, {s.BackColor, s.GraphBackColor, s.GridFineColor, s.GridColor, s.TitleColor},
                       s.EnableColorsChange);

    // Curves: one row per enabled curve, without gaps.
    for (QComboBox* list : window.CMBGraph)
        list->setEnabled(s.AngleVariable);
    int top = frmPolarGraphPreferences::RowTop;
    bool any = false;
    for (int i = 0; i < PolarCurveStore::NumberOfCurves; ++i) {
        const PolarCurve& curve = m_store.Curve(i);
        if (!curve.Enabled)
            continue;
        any = true;
        // The row is created under the curve's own index, not under its position on screen, so
        // that AssegnaValoriGrafico finds it again with Row(i).
        frmPolarGraphPreferences::CurveRow& row = window.CreateRow(i);
        frmPolarGraphPreferences::SetBackground(*row.txtCurva, ToQColor(s.GraphBackColor));
        for (QWidget* control :
             std::initializer_list<QWidget*>{row.ChkCurva, row.txtCurva, row.TxtSpessore, row.chkPermanent})
            control->move(control->x(), window.Twips().RoundToPixelsY(top));
        // Row 0 was hidden by the window's constructor and has to be shown here; when curve 0 is
        // disabled it stays hidden.
        row.ChkCurva->show();
        row.txtCurva->show();
        row.TxtSpessore->show();
        frmPolarGraphPreferences::ShowEnabled(*row.chkPermanent, s.EnableCurvesPermanent);
        row.txtCurva->setText(curve.Caption);
        frmPolarGraphPreferences::SetTextColour(*row.txtCurva, ToQColor(curve.Color));
        // A stored width outside 1..4 is shown as 1.
        row.TxtSpessore->setText(QString::number(curve.Width >= 1 && curve.Width <= 4 ? curve.Width : 1));
        row.ChkCurva->setChecked(curve.Visible);
        row.chkPermanent->setChecked(curve.Permanent);
        // Only enabled curves move the position on: with curves 0 and 2 enabled, their rows stand
        // at 2655 and 3030 twips.
        top += frmPolarGraphPreferences::RowPitch;
    }
    // Two rows give 2655 + 2 * 375 + 60 = 3465 twips. Without rows the window ends at 2310, above
    // the separator at 2325 and the column headings below it.
    window.SetClientHeightTwips(any ? top + 60 : frmPolarGraphPreferences::LineTop - 15);
    window.lblPermanent->setVisible(s.EnableCurvesPermanent);

    // Options.
    window.OptGriglia[static_cast<std::size_t>(std::clamp<int>(s.GridStyle, 0, 3))]->setChecked(true);
    window.ChkTitolo->setChecked(s.TitleVisible);
    window.ChkScale->setChecked(s.ScaleVisible);
    window.chkGradiente->setChecked(s.GradientBackground);
    QComboBox& start = *window.CMBGraph[0];
    // The last entry not above AngleMin wins, which relies on the entries being in ascending
    // order: 45 selects "0 deg", and a start below -90 selects nothing.
    for (int k = 0; k < start.count(); ++k)
        if (LeadingNumber(start.itemText(k)) <= s.AngleMin)
            start.setCurrentIndex(k);
    QComboBox& span = *window.CMBGraph[1];
    // The span needs an exact match. A span of 100 selects nothing, and the read-back then leaves
    // AngleRange alone.
    for (int k = 0; k < span.count(); ++k)
        if (LeadingNumber(span.itemText(k)) == s.AngleRange) {
            span.setCurrentIndex(k);
            break;
        }
    FillLevelList(*window.cmbRMin, {QStringLiteral("0 dB"), QStringLiteral("50 dB"), QStringLiteral("100 dB")}, s.RMin,
                  s.UDM);
    FillLevelList(*window.cmbRRange, {QStringLiteral("10 dB"), QStringLiteral("50 dB"), QStringLiteral("100 dB")},
                  s.RRange, s.UDM);
    window.TxtTitle->setText(s.Title.trimmed());
    window.TxtTitle->setEnabled(s.EnableTitleChange);
    window.cmbRMin->setEnabled(s.EnableScaleChange);
    window.cmbRRange->setEnabled(s.EnableScaleChange);

    window.CentreOver(*this);

    host.modal->RunModal(window);
    if (window.ExitValue() == QLatin1String("ok")) {
        AssegnaValoriGrafico(window);
        // Set before GraphPaint, which captures traces of permanent curves only while this flag is
        // up and lowers it at its end.
        s.NewData = true;
        emit PropertiesChanged();
        m_store.GraphPaint();
    }
}

// Writes straight into the store's settings and curves instead of using its setters, so a single
// OK does not cause a repaint and an announcement per property. The caller repaints once
// afterwards.
void PolarGraph::AssegnaValoriGrafico(frmPolarGraphPreferences& window)
{
    PolarGraphSettings& s = m_store.Settings();
    s.RMin = static_cast<float>(LeadingNumber(window.cmbRMin->currentText()));
    // A span of 0 or less cannot be drawn: every level would map to the centre or beyond.
    const auto range = static_cast<float>(LeadingNumber(window.cmbRRange->currentText()));
    if (range > 0)
        s.RRange = range;
    // Formed after both levels are known: a rejected range leaves the former RRange, which is then
    // added to the new RMin.
    s.RMax = s.RMin + s.RRange;

    bool visibilityChanged = false;
    for (int i = 0; i < PolarCurveStore::NumberOfCurves; ++i) {
        PolarCurve& curve = m_store.Curve(i);
        // Row 0 exists even when curve 0 is disabled, so a present row alone does not show that it
        // was filled; Enabled is tested as well.
        frmPolarGraphPreferences::CurveRow* row = window.Row(i);
        if (!curve.Enabled || !row)
            continue;
        const auto values = frmPolarGraphPreferences::ReadCurveRow(*row->ChkCurva, *row->chkPermanent, *row->txtCurva,
                                                                   *row->TxtSpessore);
        // Compared before Visible is overwritten; afterwards the difference could no longer be
        // seen.
        visibilityChanged = visibilityChanged || values.Visible != curve.Visible;
        curve.Visible = values.Visible;
        curve.Permanent = values.Permanent;
        curve.Caption = values.Caption;
        curve.Color = values.Colour;
        curve.Width = values.Width;
    }

    // Stays 0 when no button is checked. The hidden fourth button can still be the checked one, so
    // style 3 survives an OK.
    int style = 0;
    for (std::size_t k = 0; k < window.OptGriglia.size(); ++k)
        if (window.OptGriglia[k]->isChecked())
            style = static_cast<int>(k);
    s.GridStyle = static_cast<std::int16_t>(style);
    const QString title = window.TxtTitle->text().trimmed();
    if (title != s.Title)
        s.Title = title;
    // The numbers 11 to 15 follow the order in which ShowProperties hands the five colours to
    // FillColours; both places have to change together.
    s.BackColor = window.SwatchColour(11);
    s.GraphBackColor = window.SwatchColour(12);
    s.GridFineColor = window.SwatchColour(13);
    s.GridColor = window.SwatchColour(14);
    s.TitleColor = window.SwatchColour(15);

    // A list without a selection keeps its angle; the end never passes 360, where the values end.
    if (const auto start = SelectedWholeNumber(*window.CMBGraph[0]))
        s.AngleMin = *start;
    if (const auto span = SelectedWholeNumber(*window.CMBGraph[1]))
        s.AngleRange = *span;
    // A start of -90 with a span of 180 ends at 90; a start of 270 with the same span would reach
    // 450 and is cut to 360.
    s.AngleMax = static_cast<float>(std::min(s.AngleMin + s.AngleRange, 360));

    s.TitleVisible = window.ChkTitolo->isChecked();
    s.ScaleVisible = window.ChkScale->isChecked();
    s.GradientBackground = window.chkGradiente->isChecked();
    ActiveHost().state->DialogCancelled = false;
    // Raised at most once however many curves changed, and only after all the values are stored.
    if (visibilityChanged)
        emit CurveVisibleChanged();
}
