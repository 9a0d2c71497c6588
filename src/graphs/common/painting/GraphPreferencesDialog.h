#pragma once
#include "graphs/common/TwipsScale.h"

#include <QColor>
#include <QDialog>

#include <array>
#include <cstdint>
#include <vector>

class ColourPicker;
class LanguageTexts;
class MessageBoxService;
class NumberBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct AppState;

// What the properties windows of the graphs share: the look (dark background, white texts, places
// in twips), the five colour swatches and the colour picker behind them, the curve caption boxes
// (typing and colour picking only where the graph allows them), the pen-width boxes that hold
// 1, 2 or nothing once the person leaves them, OK and Cancel with the exit value, and the modal-dialog flag, set from
// the window's creation to its destruction. The graph fills the window, shows it and reads it back.
class GraphPreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int FirstSwatch = 11; // LblColore(11..15)

    ~GraphPreferencesDialog() override;

    // The text colour and the background of a control.
    static void SetTextColour(QWidget& control, const QColor& colour);
    static void SetBackground(QWidget& control, const QColor& colour);
    // A control shown and usable, or hidden and disabled.
    static void ShowEnabled(QWidget& control, bool on);
    // Black on white while the list can be used; grey on the window's background while it cannot.
    static void GiveListLook(QComboBox& list);
    // Paints a swatch: the colour as its background, its text black on light colours, else white.
    static void ParseColor(QLabel& source, std::int32_t colore);

    // Places a control at a rectangle in twips.
    void PlaceTwips(QWidget& control, int left, int top, int width, int height) const;
    // Sets the height of the window's client area, in twips.
    void SetClientHeightTwips(int height);
    TwipsScale Twips() const { return m_twips; }

    // "ok" after OK; "Cancel" after any other way out.
    QString ExitValue() const { return m_exitValue; }

    // What a curve row holds: shown, permanent, caption, colour (the caption's text colour) and pen
    // width (1 to 4, anything else 1).
    struct CurveRowValues
    {
        bool Visible = false;
        bool Permanent = false;
        QString Caption;
        std::int32_t Colour = 0;
        std::int16_t Width = 1;
    };
    static CurveRowValues ReadCurveRow(const QCheckBox& shown, const QCheckBox& permanent, const QLineEdit& caption,
                                       const NumberBox& width);

    // The window's caption (language text 205, " - ", the graph's title) and the five swatches in
    // the graph's colours (background, plot area, fine grid, grid, title), shown and usable only
    // where the graph lets its colours change.
    void FillColours(const QString& title, const std::array<std::int32_t, 5>& colours, bool editable);
    // Centres the window over the graph on the screen.
    void CentreOver(const QWidget& graph);

    // The swatch colours as the graph stores them, 11 to 15.
    std::int32_t SwatchColour(int k) const;
    void SetSwatchColour(int k, std::int32_t colour);

    std::array<QLabel*, 5> LblColore{};
    QLineEdit* TxtTitle = nullptr;
    QPushButton* Command1 = nullptr; // OK, the default button
    QPushButton* Command2 = nullptr; // Cancel

protected:
    GraphPreferencesDialog(AppState& state, const LanguageTexts& texts, ColourPicker& colours,
                           MessageBoxService& messages, QWidget* parent);

    // Controls in the window's look, placed in twips: labels white on the background in the
    // regular font, lists white with black text.
    QLabel* MakeLabel(QWidget* parent, int left, int top, int width, int height);
    template <class Control>
    Control* MakeControl(Control* control, QWidget* parent, int left, int top, int width, int height)
    {
        control->setParent(parent);
        Regular(*control);
        PlaceTwips(*control, left, top, width, height);
        return control;
    }
    QComboBox* MakeList(QWidget* parent, int left, int top, int width, bool editable);
    // A swatch, hidden and disabled until the graph fills the window; a stop of Tab once shown.
    QLabel* MakeSwatch(int left, int top, int width, int height);
    // OK and Cancel, in their larger font.
    void MakeButtons(int left, int okTop, int cancelTop, int width, int height);
    static void Regular(QWidget& control);

    // The caption box of a curve row: read-only unless captions are editable; a click trims and
    // selects its text, a double click (or Space, while it is read-only) picks its text colour
    // (the curve's) when colours are editable.
    void WatchCaptionBox(QLineEdit& box);
    // A new caption box, which shows the focus mark on any plot-area colour.
    static QLineEdit* NewCaptionBox();
    // A pen-width box: any change is held to 1 or 2, with a beep when it had to be corrected.
    void WatchWidthBox(NumberBox& box);
    void SetCurveSwitches(bool captionsEditable, bool curveColoursEditable);
    // The caption boxes that preview the curves on the plot-area colour.
    virtual std::vector<QLineEdit*> CaptionBoxes() = 0;

    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    AppState& m_state;
    const LanguageTexts& m_texts;
    ColourPicker& m_colours;
    MessageBoxService& m_messages;
    TwipsScale m_twips;

private:
    // The colour dialog from a swatch or a caption box, which holds the keyboard again once it
    // closes (the keyboard owner gives the keys back to this dialog).
    void SwatchClicked(int k);
    void PickCurveColour(QLineEdit& box);
    // The width the box's whole text gives: its number rounded (halves to even), 1 for none or
    // below 1, 2 above 2 (with a beep for either), written back; an empty box stays empty.
    void ApplyWidthRule(NumberBox& box);
    void Ok();

    QString m_exitValue = QStringLiteral("Cancel");
    bool m_captionsEditable = false;
    bool m_curveColoursEditable = false;
    std::vector<NumberBox*> m_widthBoxes; // children of the window
};
