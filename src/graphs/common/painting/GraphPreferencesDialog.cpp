#include "graphs/common/painting/GraphPreferencesDialog.h"

#include "base/LanguageTexts.h"
#include "base/NumberText.h"
#include "base/RoundEven.h"
#include "engine/AppState.h"
#include "files/MessageBoxService.h"
#include "platform/ColourPicker.h"
#include "widgets/CentreWindow.h"
#include "widgets/FocusMarked.h"
#include "widgets/NumberBox.h"
#include "widgets/QtColour.h"
#include "widgets/UnitForms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QColor WindowBackground(70, 70, 70); // &H464646
const QColor DisabledText(150, 150, 150);
const char* const SwatchColourProperty = "graphColour";

// Space with no modifier, which presses what has the focus.
bool IsPlainSpace(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    return key.key() == Qt::Key_Space && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
}

GraphPreferencesDialog::GraphPreferencesDialog(AppState& state, const LanguageTexts& texts, ColourPicker& colours,
                                               MessageBoxService& messages, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_state(state),
      m_texts(texts),
      m_colours(colours),
      m_messages(messages),
      m_twips(TwipsScale::FromDpi(logicalDpiX(), logicalDpiY()))
{
    m_state.DialogoModaleAperto = true;
    SetBackground(*this, WindowBackground);
    SetTextColour(*this, Qt::white);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

GraphPreferencesDialog::~GraphPreferencesDialog()
{
    m_exitValue = QStringLiteral("Cancel");
    m_state.DialogoModaleAperto = false;
    // The boxes go with the window: the focus leaving a box that is being destroyed judges nothing.
    for (NumberBox* box : m_widthBoxes)
        box->removeEventFilter(this);
}

void GraphPreferencesDialog::SetTextColour(QWidget& control, const QColor& colour)
{
    QPalette palette = control.palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    control.setPalette(palette);
}

void GraphPreferencesDialog::SetBackground(QWidget& control, const QColor& colour)
{
    QPalette palette = control.palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    control.setPalette(palette);
    control.setAutoFillBackground(true);
}

void GraphPreferencesDialog::ShowEnabled(QWidget& control, bool on)
{
    control.setVisible(on);
    control.setEnabled(on);
}

void GraphPreferencesDialog::ParseColor(QLabel& source, std::int32_t colore)
{
    SetTextColour(source, colore >= 0x808080 ? Qt::black : Qt::white);
    SetBackground(source, ToQColor(colore));
    source.setProperty(SwatchColourProperty, colore);
}

void GraphPreferencesDialog::Regular(QWidget& control)
{
    QFont regular = control.font();
    regular.setBold(false);
    control.setFont(regular);
}

void GraphPreferencesDialog::PlaceTwips(QWidget& control, int left, int top, int width, int height) const
{
    const int x = m_twips.RoundToPixelsX(left);
    const int y = m_twips.RoundToPixelsY(top);
    control.setGeometry(x, y, m_twips.RoundToPixelsX(left + width) - x, m_twips.RoundToPixelsY(top + height) - y);
}

void GraphPreferencesDialog::SetClientHeightTwips(int height) { setFixedSize(width(), m_twips.RoundToPixelsY(height)); }

QLabel* GraphPreferencesDialog::MakeLabel(QWidget* parent, int left, int top, int width, int height)
{
    auto* label = MakeControl(new QLabel, parent, left, top, width, height);
    SetTextColour(*label, Qt::white);
    return label;
}

QComboBox* GraphPreferencesDialog::MakeList(QWidget* parent, int left, int top, int width, bool editable)
{
    auto* box = MakeControl(new QComboBox, parent, left, top, width, 315);
    box->setEditable(editable);
    GiveListLook(*box);
    return box;
}

void GraphPreferencesDialog::GiveListLook(QComboBox& list)
{
    QPalette palette = list.palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::black);
        palette.setColor(group, QPalette::ButtonText, Qt::black);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, WindowBackground);
    palette.setColor(QPalette::Disabled, QPalette::Text, DisabledText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, DisabledText);
    list.setPalette(palette);
}

QLabel* GraphPreferencesDialog::MakeSwatch(int left, int top, int width, int height)
{
    // A stop of Tab, with the focus mark, where Space opens the colour dialog as a click does.
    QLabel* swatch = MakeControl(new FocusMarked<QLabel>, this, left, top, width, height);
    SetTextColour(*swatch, Qt::white);
    swatch->setFocusPolicy(Qt::StrongFocus);
    swatch->setFrameShape(QFrame::Box);
    swatch->setAlignment(Qt::AlignCenter);
    swatch->setCursor(Qt::PointingHandCursor);
    swatch->installEventFilter(this);
    swatch->hide();
    swatch->setEnabled(false);
    return swatch;
}

void GraphPreferencesDialog::MakeButtons(int left, int okTop, int cancelTop, int width, int height)
{
    Command1 = MakeControl(new QPushButton, this, left, okTop, width, height);
    Command2 = MakeControl(new QPushButton, this, left, cancelTop, width, height);
    for (QPushButton* button : {Command1, Command2}) {
        QFont large = button->font();
        large.setPointSizeF(9.75);
        button->setFont(large);
        SetTextColour(*button, Qt::black);
    }
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &GraphPreferencesDialog::Ok);
    connect(Command2, &QPushButton::clicked, this, &GraphPreferencesDialog::reject);
}

GraphPreferencesDialog::CurveRowValues GraphPreferencesDialog::ReadCurveRow(const QCheckBox& shown,
                                                                            const QCheckBox& permanent,
                                                                            const QLineEdit& caption,
                                                                            const NumberBox& width)
{
    // Through the box's check; a text that writes no number is no width.
    const int w = RoundEven(width.Number().value_or(0));
    return {shown.isChecked(), permanent.isChecked(), caption.text(),
            FromQColor(caption.palette().color(QPalette::Text)), static_cast<std::int16_t>(w >= 1 && w <= 4 ? w : 1)};
}

void GraphPreferencesDialog::FillColours(const QString& title, const std::array<std::int32_t, 5>& colours,
                                         bool editable)
{
    setWindowTitle(m_texts.LanguageString(205) + QStringLiteral(" - ") + title);
    for (std::size_t k = 0; k < colours.size(); ++k) {
        ParseColor(*LblColore[k], colours[k]);
        ShowEnabled(*LblColore[k], editable);
    }
}

void GraphPreferencesDialog::CentreOver(const QWidget& graph)
{
    CentreOverArea(*this, QRect(graph.mapToGlobal(QPoint(0, 0)), graph.size()));
}

std::int32_t GraphPreferencesDialog::SwatchColour(int k) const
{
    return LblColore.at(static_cast<std::size_t>(k - FirstSwatch))->property(SwatchColourProperty).toInt();
}

void GraphPreferencesDialog::SetSwatchColour(int k, std::int32_t colour)
{
    QLabel& swatch = *LblColore.at(static_cast<std::size_t>(k - FirstSwatch));
    SetBackground(swatch, ToQColor(colour));
    swatch.setProperty(SwatchColourProperty, colour);
}

void GraphPreferencesDialog::SetCurveSwitches(bool captionsEditable, bool curveColoursEditable)
{
    m_captionsEditable = captionsEditable;
    m_curveColoursEditable = curveColoursEditable;
    for (QLineEdit* box : CaptionBoxes())
        box->setReadOnly(!m_captionsEditable);
}

QLineEdit* GraphPreferencesDialog::NewCaptionBox() { return new FocusMarked<QLineEdit>; }

void GraphPreferencesDialog::WatchCaptionBox(QLineEdit& box)
{
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    box.setPalette(palette);
    box.setReadOnly(!m_captionsEditable);
    box.installEventFilter(this);
}

void GraphPreferencesDialog::WatchWidthBox(NumberBox& box)
{
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    box.setPalette(palette);
    // A width is read as its number, the text after a blank left unread unless it names another
    // quantity's unit ("2 mm" is 2, "2 Hz" none).
    box.SetReadsPastBlank(true);
    box.SetOwnUnitForms(LengthForms());
    // The program's own width, and a text dropped into the box from elsewhere, is brought to 1 or 2
    // at once; the person's text in the box as a whole once the person leaves the box or confirms
    // the window, so that a width typed key by key is the width the same text pasted gives ("1,4"
    // is 1 either way, never "1," read as 1 and then "14" as 2).
    connect(&box, &QLineEdit::textChanged, this, [this, &box] {
        if (!box.isModified() || !box.hasFocus())
            ApplyWidthRule(box);
    });
    box.installEventFilter(this);
    m_widthBoxes.push_back(&box);
}

void GraphPreferencesDialog::SwatchClicked(int k)
{
    QLabel& swatch = *LblColore.at(static_cast<std::size_t>(k - FirstSwatch));
    const QColor chosen = m_colours.PickColour(ToQColor(SwatchColour(k)), this);
    SetSwatchColour(k, FromQColor(chosen));
    if (k == FirstSwatch && TxtTitle)
        SetBackground(*TxtTitle, chosen);
    if (k == FirstSwatch + 1)
        for (QLineEdit* box : CaptionBoxes())
            SetBackground(*box, chosen);
}

void GraphPreferencesDialog::ApplyWidthRule(NumberBox& box)
{
    if (box.ShownText().isEmpty())
        return;
    // Through the box's check: a text that writes no number ("x", "3,074.16", "12,500" in English)
    // is no width, never the width its first digits would give, and is brought back to 1.
    int w = RoundEven(box.Number().value_or(0));
    if (w <= 0) {
        m_messages.Beep();
        w = 1;
    } else if (w > 2) {
        m_messages.Beep();
        w = 2;
    }
    const QString text = QString::number(w);
    if (box.ShownText() != text)
        box.setText(text);
}

void GraphPreferencesDialog::PickCurveColour(QLineEdit& box)
{
    const QColor start = box.palette().color(QPalette::Text);
    SetTextColour(box, m_colours.PickColour(start, this));
}

// A click on a swatch, or Space while it has the focus, picks its colour. A double click on a
// caption box picks the curve's colour; so does Space while the caption cannot be typed, so that
// the keyboard reaches every colour (where captions take typing, Space types a blank).
bool GraphPreferencesDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut)
        for (NumberBox* box : m_widthBoxes)
            if (watched == box)
                ApplyWidthRule(*box);
    for (std::size_t k = 0; k < LblColore.size(); ++k)
        if (watched == LblColore[k] && LblColore[k]->isEnabled()
            && (event->type() == QEvent::MouseButtonRelease || IsPlainSpace(*event))) {
            SwatchClicked(FirstSwatch + static_cast<int>(k));
            return true;
        }
    for (QLineEdit* box : CaptionBoxes()) {
        if (watched != box)
            continue;
        if (m_curveColoursEditable
            && (event->type() == QEvent::MouseButtonDblClick || (!m_captionsEditable && IsPlainSpace(*event)))) {
            PickCurveColour(*box);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && m_captionsEditable) {
            box->setText(box->text().trimmed());
            box->selectAll();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void GraphPreferencesDialog::Ok()
{
    // Enter confirms with the focus still in a width box: its text is judged as on leaving it.
    for (NumberBox* box : m_widthBoxes)
        ApplyWidthRule(*box);
    m_exitValue = QStringLiteral("ok");
    accept();
}

void GraphPreferencesDialog::reject()
{
    m_exitValue = QStringLiteral("Cancel");
    QDialog::reject();
}
