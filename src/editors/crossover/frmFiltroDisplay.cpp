/*
 * Turns one way's project data into what the filter window shows: title, cell pictures, value
 * boxes, connecting lines, driver picture and enabled state. The way comes from txtIndex, so that
 * text has to be set before FormIndex or CaricaSchema runs. CaricaSchema draws the cells through
 * MostraCella, which also stores each cell's kind in its picture's Tag, and then has AbilitaSchema
 * grey the result by reading those tags back. Drawing is not read-only, as it also tidies the
 * cells' stored kinds and values. The short functions at the end let other code read or set parts
 * of the window.
 */
#include "base/LanguageTexts.h"
#include "base/NumberText.h"
#include "base/PositionAfter.h"
#include "editors/crossover/DriverTypeName.h"
#include "editors/crossover/FilterPictures.h"
#include "editors/crossover/FilterWindowColours.h"
#include "editors/crossover/LadderCellText.h"
#include "editors/crossover/frmFiltro.h"
#include "engine/AppState.h"
#include "graphs/common/TwipsScale.h"
#include "widgets/FitLabelText.h"
#include "widgets/SharedPictures.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

// What the filter window shows: its texts, and the way's schematic loaded from the project.

namespace {

constexpr int kFilterKindTexts = 81; // 81 low-pass, 82 band-pass, 83 high-pass
// Also the title's fallback when the stored filter kind is negative.
constexpr int kBandPassText = 82;
constexpr int kFilterText = 248;

} // namespace

// ---- Texts ---------------------------------------------------------------------------------

QString frmFiltro::FilterTitle(int way) const
{
    // Ways count from 0 but are shown from 1, so way 0 gets the number 1 in its title.
    const Variant& kind = m_s.state.ProgettoCorrente.Via(way).Parametro(ViaTipoFiltro);
    const LanguageTexts& t = m_s.texts;
    return t.LanguageString(kFilterText) + QStringLiteral(" ") + QString::number(way + 1) + QStringLiteral(" - ")
        + t.LanguageString(kind.ToDouble() >= 0 ? PositionAfter(kFilterKindTexts, kind) : kBandPassText);
}

// Text 201 serves the refresh caption, the update image and a menu entry, and 245 both the way's
// check box and its menu entry, so each pair keeps the same wording. The driver type label is left
// out because CaricaSchema fills it from the driver's data.
void frmFiltro::InizializzaCaptions()
{
    const LanguageTexts& t = m_s.texts;
    lblNomeFiltro->setText(FilterTitle(WayOfIndexText()));
    mnuInduttanza->setText(t.LanguageString(124));
    mnuCondensatore->setText(t.LanguageString(125));
    mnuResistenza->setText(t.LanguageString(126));
    mnuElimina->setText(t.LanguageString(31));
    imgSpeaker1->setToolTip(t.LanguageString(87));
    imgSpeakerButton->setToolTip(t.LanguageString(87));
    lblFase->setText(t.LanguageString(66) + QStringLiteral(":"));
    lblAggiorna->setText(t.LanguageString(201));
    FitLabelText(*lblAggiorna, font().pointSizeF());
    imgOk->setToolTip(t.LanguageString(201));
    chkWayEnabled->setToolTip(t.LanguageString(245));
    imgPolarità->setToolTip(t.LanguageString(66) + QStringLiteral(" ") + t.LanguageString(16).toLower()
                            + QStringLiteral("/") + t.LanguageString(kDriverTypeTexts).toLower());
    mnuFiltroAbilita->setText(t.LanguageString(245));
    mnuFiltroAggiorna->setText(t.LanguageString(201));
}

// The palette of picLeft is where the colour is kept: WayColourShown reads it back from there.
void frmFiltro::SetWayColour(const QColor& colour)
{
    SetTextColour(picLeft, QPalette::Window, colour);
    SetTextColour(lblTipo, QPalette::WindowText, colour);
    update();
}

// ---- Way index -----------------------------------------------------------------------------

int frmFiltro::WayOfIndexText() const { return static_cast<int16_t>(ReadNumberText(txtIndex.text())); }

// The argument only sets m_formIndex and the initialised flag. Which way is drawn depends on
// txtIndex, and an empty text clears the value boxes instead of loading a schematic.
void frmFiltro::FormIndex(int16_t way)
{
    m_formIndex = way;
    m_s.state.FiltroInizializzato.at(static_cast<std::size_t>(way)) = true;
    if (!txtIndex.text().isEmpty())
        CaricaSchema();
    else
        SvuotaCaselle();
}

// ---- Display -------------------------------------------------------------------------------

void frmFiltro::MostraCella(int16_t position, CellaFiltro& cell, ImageControl* image, ValueBox* box)
{
    // Image and box are used without a null check, so callers must pass only positions that have a
    // slot in the array concerned.
    const bool horizontal = IsHorizontalPosition(position);
    const FilterPictures& pictures = m_s.pictures;
    switch (cell.Tipo) {
    case CellOpen:
    case CellShort:
        // An open or a short carries no value, so the project's own cell is reset here, not just
        // its display.
        cell.Valore = 0;
        box->hide();
        box->setEnabled(false);
        // The last series position has no short of its own to show: the driver line ends there.
        image->setPicture(position == 7 ? pictures.imgCAOrizz() : pictures.Element(cell.Tipo, horizontal));
        break;
    case CellInductor:
    case CellCapacitor:
    case CellResistor:
        box->show();
        box->setEnabled(true);
        // At position 7 a resistor gets the same picture as an open or a short there; only its
        // value box tells them apart.
        image->setPicture(position == 7 && cell.Tipo == CellResistor ? pictures.imgCAOrizz()
                                                                     : pictures.Element(cell.Tipo, horizontal));
        break;
    default:
        break;
    }
    // AbilitaSchema and the value box both learn the element's kind from this tag, so it has to
    // follow each change of kind. A kind outside the range leaves the old tag, picture and box
    // state in place.
    if (cell.Tipo >= CellOpen && cell.Tipo <= CellResistor)
        image->Tag = CellTag(cell.Tipo);
    // Without a text for this value and kind, the box keeps what it held before.
    if (const auto text = ShownValueText(cell.Valore, cell.Tipo))
        box->ShowValue(*text, cell.Valore);
}

// Redraws a single position without touching its connection lines, which CaricaSchema sets.
// Position 4 redraws R, Z, Za and Zb, position 3 leaves out Zb, and position 7 redraws R alone.
void frmFiltro::MostraPosizione(int16_t way, int16_t position)
{
    DatiVia& via = m_s.state.ProgettoCorrente.Via(way);
    MostraCella(position, via.R(position), imgR[position], txtR[position]);
    if (position < 7) {
        MostraCella(position, via.Z(position), imgZ[position], txtZ[position]);
        MostraCella(position, via.Za(position), imgZa[position], txtZa[position]);
    }
    if (position % 2 == 0)
        MostraCella(position, via.Zb(position), imgZb[position], txtZb[position]);
}

// The sign is taken from the picture's Tag, so the Tag must be set before this is called.
void frmFiltro::ShowPolarity(bool greyed)
{
    const bool plus = imgPolarità->Tag == QLatin1String("+");
    const FilterPictures& p = m_s.pictures;
    if (greyed)
        imgPolarità->setPicture(plus ? p.imgPlusGreyed() : p.imgMinusGreyed());
    else
        imgPolarità->setPicture(plus ? p.imgPlus() : p.imgMinus());
}

void frmFiltro::CaricaSchema()
{
    if (txtIndex.text().isEmpty())
        return;
    // Raised only after the early return above, so an empty index cannot leave the flag set.
    SchemaInCaricamento = true;
    m_typedPending = false;
    const int w = WayOfIndexText();
    DatiVia& via = m_s.state.ProgettoCorrente.Via(w);
    const DatiAltoparlante& driver = m_s.state.ProgettoCorrente.Altoparlante(w);

    lblNomeFiltro->setText(FilterTitle(w));

    // Anything stored other than "-" counts as positive, an empty text included.
    imgPolarità->Tag = driver.Polarita != QLatin1String("-") ? QStringLiteral("+") : QStringLiteral("-");
    ShowPolarity(false);
    if (w == 2) {
        // The woofer's polarity is the reference the others are set against.
        imgPolarità->setPicture(m_s.pictures.imgPlusGreyed());
        lblFase->setEnabled(false);
    }

    for (int16_t p = 1; p <= 7; ++p) {
        // Must come before MostraCella, which zeroes the value of an open or a short. A cell
        // stored as a short with value 8 becomes a resistor and shows 8; in the other order the 8
        // would be lost.
        if (via.R(p).Valore > 0)
            via.R(p).Tipo = CellResistor;
        MostraCella(p, via.R(p), imgR[p], txtR[p]);
        MostraCella(p, via.Za(p), imgZa[p], txtZa[p]);
        // A parallel element is connected by its lines; an open one has none, also after a
        // reload of a way that had one there.
        const bool parallel = via.Za(p).Tipo != CellOpen;
        if (p % 2 == 1)
            linZa1[p]->setVisible(parallel);
        linZa2[p]->setVisible(parallel);
        if (parallel) {
            if (p % 2 == 1)
                linZa1[p]->raise();
            linZa2[p]->raise();
        }
        if (p % 2 == 0)
            MostraCella(p, via.Zb(p), imgZb[p], txtZb[p]);
    }
    // Z ends at position 6, one short of R and Za, so it needs its own loop.
    for (int16_t p = 1; p <= 6; ++p)
        MostraCella(p, via.Z(p), imgZ[p], txtZ[p]);

    PosizionaAltoparlante(static_cast<int16_t>(w));
    const float re = driver.Parametro(ParRe).ToSingle();
    lblTipo->setText(re > 0 ? m_s.texts.LanguageString(PositionAfter(kDriverTypeTexts, driver.Parametro(ParTipo)))
                            : QStringLiteral("Re = 0!"));
    lblNome->setText(driver.Parametro(ParNome).ToText());
    Line1->raise();
    linGround->raise();
    // Raised last, so that the values stay in front of the lines brought forward just before.
    for (QLineEdit* box : picCell->findChildren<QLineEdit*>())
        box->raise();

    const bool active = via.Attiva != RecordFalse;
    // setChecked signals only a change. If the box already matches the way, nothing would run, so
    // AbilitaSchema is called directly. Either way this follows the cell loops, whose tags it
    // reads.
    if (chkWayEnabled->isChecked() == active)
        AbilitaSchema(chkWayEnabled->isChecked() ? 1 : 0);
    else
        chkWayEnabled->setChecked(active); // runs its click handler

    mnuFiltroAbilita->setChecked(active);
    // With an Re of 0 the way can be switched neither by the check box nor by the menu.
    const bool switchable = re != 0;
    chkWayEnabled->setEnabled(switchable);
    mnuFiltroAbilita->setEnabled(switchable);

    // The schematic ends after R5: the driver line stands there.
    linZa2[6]->hide();
    // These hides have to follow the loops above, which show this line again whenever the parallel
    // element at 7 is not open.
    linZa1[7]->hide();
    imgCC[5]->hide();
    imgR[7]->hide();
    imgZ[5]->hide();
    SchemaInCaricamento = false;
}

void frmFiltro::SvuotaCaselle()
{
    if (!txtIndex.text().isEmpty())
        return;
    // The arrays are indexed by position and hold null where a position has no such element, hence
    // the check.
    for (const auto* boxes : {&txtR, &txtZ, &txtZa, &txtZb})
        for (QLineEdit* box : *boxes)
            if (box)
                box->clear();
}

void frmFiltro::PosizionaAltoparlante(int16_t way)
{
    using namespace FilterDesign;
    const QPixmap& picture = m_s.shared.imgSpeakerType(
        PositionAfter(0, m_s.state.ProgettoCorrente.Altoparlante(way).Parametro(ParTipo)));
    const QRect button = imgSpeakerButton->geometry();
    const int left = kTwips.RoundToPixelsX(m_frame.DriverLineX - 45);
    // The picture keeps its size unless it would stand out of the button face.
    QSize size = picture.size();
    // QRect::right() is the last pixel inside the button. With a button from 100 to 140 and left
    // at 110, room is 28; a 40 by 50 picture on a button 60 high then shrinks to 28 by 35 and sits
    // 12 pixels below the button's top.
    const int room = button.right() - left - 2;
    if (size.width() > room)
        size = size.scaled(room, button.height(), Qt::KeepAspectRatio);
    const int top = button.top() + (button.height() - size.height()) / 2;
    imgSpeaker1->setPicture(picture);
    imgSpeaker1->setGeometry(left, top, size.width(), size.height());
    imgSpeaker2->setPicture(picture);
    imgSpeaker2->setGeometry(left + kTwips.RoundToPixelsX(60), top + kTwips.RoundToPixelsY(60), size.width(),
                             size.height());
}

void frmFiltro::ShowUpdateImage(bool wayOn)
{
    imgOk->setPicture(wayOn ? m_s.pictures.imgUpdateBlue() : m_s.pictures.imgUpdateGreyed());
}

// Zero means off and any other value on. For way 2 the polarity stays disabled and greyed even
// when the way is on.
void frmFiltro::AbilitaSchema(int enabled)
{
    const bool on = enabled != 0;
    const FilterPictures& pictures = m_s.pictures;
    const bool woofer = WayOfIndexText() == 2;
    imgPolarità->setEnabled(on && !woofer);
    ShowPolarity(!on || woofer);
    lblFase->setEnabled(on);
    imgOk->setEnabled(on);
    ShowUpdateImage(on);
    lblNomeFiltro->setEnabled(on);
    lblAggiorna->setEnabled(on);
    lblTipo->setEnabled(on);

    // Only the slots the user can change are greyed; shorts and opens look the same either way.
    const auto setSlot = [&](ImageControl* image, QLineEdit* box, int position) {
        image->setEnabled(on);
        const std::optional<int32_t> kind = TagKind(image->Tag);
        if (kind && (*kind == CellInductor || *kind == CellCapacitor || *kind == CellResistor))
            image->setPicture(pictures.Element(*kind, IsHorizontalPosition(position), !on));
        // Overrides the enabled state MostraCella gave the box, so cells redrawn while the way is
        // off need this pass again.
        box->setEnabled(on);
    };
    // R is covered up to position 5 and Z up to 6; the Za and Zb slots are not touched.
    for (int p : {1, 3, 5, 2, 4})
        setSlot(imgR[p], txtR[p], p);
    for (int p : {1, 3, 5, 2, 4, 6})
        setSlot(imgZ[p], txtZ[p], p);
}

// ---- What other windows and the report read and set of it -------------------------------

bool frmFiltro::WaySwitchTicked() const { return chkWayEnabled->isChecked(); }

QPixmap frmFiltro::DriverPicture() const { return imgSpeaker1->picture(); }

int frmFiltro::CaptionHeight() const { return imgCaption->height(); }

const QWidget& frmFiltro::SchematicBox() const { return *picCell; }

// The first list holds two slot pictures that CaricaSchema leaves hidden, the last the elements of
// positions 5 to 7. The result is returned by value, so its lifetime is the caller's to decide.
FivePositionLadder frmFiltro::ShowFivePositions(const QPixmap& wire)
{
    return FivePositionLadder({imgZ[5], imgR[7]}, wire,
                              {imgZb[6], imgZ[6], imgR[6], linZa2[6], imgZa[6], imgZa[7], linZa1[7], txtZ[5], txtZb[6],
                               txtZ[6], txtR[6], txtZa[6], txtR[7], txtZa[7]});
}

QColor frmFiltro::WayColourShown() const { return picLeft->palette().color(QPalette::Window); }

void frmFiltro::SetWaySwitch(AppState& state, bool enabled, bool ticked)
{
    chkWayEnabled->setEnabled(enabled);
    mnuFiltroAbilita->setEnabled(enabled);
    // setChecked runs connected handlers before it returns, so the flag is up exactly while they
    // react to this change. It ends false whatever it was before.
    state.AggiornamentoInCorso = true;
    chkWayEnabled->setChecked(ticked);
    state.AggiornamentoInCorso = false;
}

void frmFiltro::SetIndexText(const QString& text) { txtIndex.setText(text); }

// Lasts until the next CaricaSchema, which writes the driver type or the Re notice here again.
void frmFiltro::SetTypeCaption(const QString& text) { lblTipo->setText(text); }
