#include "editors/drivers/LoudspeakerInputAids.h"
#include "editors/drivers/frmLoudspeaker.h"
#include "engine/NumericHelpers.h"
#include "engine/Progetto.h"
#include "results/MostraDescrizioneRiga.h"
#include "widgets/EditingKey.h"
#include "widgets/ImageControl.h"
#include "widgets/NumberBox.h"
#include "widgets/NumberBoxText.h"
#include "widgets/ResultsColours.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {
QString Tag(const QWidget* field) { return field->property("Tag").toString(); }

bool IsEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

// The help box is read, never typed into: of the keys it gets it keeps those that scroll its text
// (a help longer than the box is read by keys as by the wheel), and lets Tab, Shift+Tab and Esc
// through to the window; every other key it swallows, Enter included.
bool HelpBoxPasses(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}
} // namespace

// The input aids of the driver editor: the step pictures, the wheel, and the keys of its fields
// and of the angle box.

bool frmLoudspeaker::Marked(const QWidget* field) { return MarkedInvalid(*field); }

void frmLoudspeaker::IncrementaValore(QLineEdit* field, int direction)
{
    auto* box = qobject_cast<NumberBox*>(field);
    if (!box || box->ShownText().isEmpty())
        return;
    // From the value the box holds, not from its rounded text; a text that is no number has none.
    const std::optional<double> held = box->Number();
    if (!held) {
        EvidenziaCampo(box, true);
        return;
    }
    const std::optional<float> stepped = SteppedValue(static_cast<float>(*held), direction);
    if (!stepped)
        return;
    // The step's value is the one its two decimals show: the sum in single precision would keep
    // digits nobody sees (0.0275 + 0.01 - 0.01 gives 0.027500002 behind "0.03").
    const QString text = FormatDecimals(*stepped, 2);
    box->ShowValue(text, static_cast<float>(WholeNumberText(text).value_or(*stepped)));
    VerificaECalcola();
}

void frmLoudspeaker::StepPictureClick(int parameter, int direction)
{
    MostraDescrizioneParametro(rtbDescrizione, m_s.texts, static_cast<int16_t>(parameter));
    IncrementaValore(txtValue.at(parameter), direction);
}

void frmLoudspeaker::MouseScroll(int, int direction, int, int, QWidget* under)
{
    QLineEdit* current = Field(ParametroCorrente);
    if (current && under == current) {
        if (ParametroCorrente == ParNome)
            return;
        if (Tag(current).contains(u'+') && direction == -1 && Marked(current))
            return;
        IncrementaValore(current, direction);
    } else if (under == txtAngoloFuoriAsse) {
        IncrementaValore(txtAngoloFuoriAsse, direction);
    }
}

bool frmLoudspeaker::FieldKey(QLineEdit* field, int parameter, const QKeyEvent& key)
{
    const QString tag = Tag(field);
    if (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down) {
        if (parameter == ParNome || tag.contains(u'x') || !tag.contains(u'+'))
            return true;
        if (key.key() == Qt::Key_Up)
            IncrementaValore(field, 1);
        else if (!Marked(field))
            IncrementaValore(field, -1);
        return true;
    }
    const QString typed = key.text();
    if (typed.isEmpty() || key.key() == Qt::Key_Escape || IsEditingKey(key))
        return false;
    ParametroCorrente = static_cast<int16_t>(parameter);
    if (key.key() == Qt::Key_Backspace)
        return false;
    if (IsEnter(key)) {
        cmdCalcola->click();
        return true;
    }
    if (tag.contains(u'x'))
        return true;
    // A number's field filters its keys itself.
    return false;
}

bool frmLoudspeaker::AngleKey(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down) {
        IncrementaValore(txtAngoloFuoriAsse, key.key() == Qt::Key_Up ? 1 : -1);
        return true;
    }
    const QString typed = key.text();
    if (typed.isEmpty() || key.key() == Qt::Key_Escape || key.key() == Qt::Key_Backspace || IsEditingKey(key))
        return false;
    if (IsEnter(key)) {
        cmdCalcola->click();
        return true;
    }
    return false; // the box filters its keys itself
}

bool frmLoudspeaker::StepPictureMouse(ImageControl* picture, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && !PulsantePremuto) {
        PulsantePremuto = true;
        PulsanteRilasciato = false;
        picture->move(picture->pos() + QPoint(1, 1));
    } else if (event->type() == QEvent::MouseButtonRelease && !PulsanteRilasciato) {
        PulsantePremuto = false;
        PulsanteRilasciato = true;
        picture->move(picture->pos() - QPoint(1, 1));
    }
    return false;
}

bool frmLoudspeaker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picGrafico && event->type() == QEvent::Resize) {
        GraphPanelLayout();
        return false;
    }
    if (watched == rtbDescrizione)
        return (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
            && !HelpBoxPasses(static_cast<const QKeyEvent&>(*event));
    if (auto* picture = qobject_cast<ImageControl*>(watched))
        return StepPictureMouse(picture, event);
    if (watched == txtAngoloFuoriAsse)
        return event->type() == QEvent::KeyPress && AngleKey(static_cast<const QKeyEvent&>(*event));
    for (const auto& [parameter, field] : txtValue) {
        if (watched != field)
            continue;
        if (event->type() == QEvent::KeyPress)
            return FieldKey(field, parameter, static_cast<const QKeyEvent&>(*event));
        if (event->type() == QEvent::FocusIn) {
            MostraDescrizioneParametro(rtbDescrizione, m_s.texts, static_cast<int16_t>(parameter));
            ParametroCorrente = static_cast<int16_t>(parameter);
        }
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

void frmLoudspeaker::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        cmdCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
