#include "base/FitTextToWidth.h"
#include "base/LanguageTexts.h"
#include "base/NumberText.h"
#include "editors/crossover/DriverTypeName.h"
#include "editors/crossover/FilterWindowSet.h"
#include "editors/crossover/ModificaAltoparlante.h"
#include "editors/crossover/frmCalcoloCrossover2.h"
#include "editors/crossover/frmCalcoloCrossover2Design.h"
#include "editors/crossover/frmFiltro.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/CurvaGrafico.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/common/TwipsScale.h"
#include "widgets/ImageControl.h"
#include "widgets/NumberBox.h"
#include "widgets/QtColour.h"
#include "widgets/ResultsColours.h"
#include "widgets/SharedPictures.h"
#include "widgets/WidgetTwips.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

// The driver panels of the crossover design dialog: their captions, pictures and names, the
// driver editor they open, and the way-coloured bars and connectors drawn around them.

namespace {
const QColor kConnector(0xCC, 0x00, 0x00);
} // namespace

void frmCalcoloCrossover2::ImpostaAltoparlanti()
{
    using namespace frmCalcoloCrossover2Design;
    const LanguageTexts& t = m_s.engine.Lingua;
    for (int w = 0; w < WayCount; ++w) {
        lblAltoparlante.at(w)->setText(DriverCaption(static_cast<int16_t>(w)));
        lblRe.at(w)->setText(t.LanguageString(25) + QStringLiteral(" (ohm):"));
        lblSPeakerFile.at(w)->setText(t.LanguageString(16) + QStringLiteral(":"));
        const GraphColour colour = m_s.engine.Graphs.Response.CurveColor(CurvaGrafico::Level(w));
        SetPaletteColour(lblAltoparlante.at(w), QPalette::WindowText, ToQColor(TextColourOn(colour)));
    }
    optAPC->setToolTip(t.LanguageString(kAllPassText));
    optCPC->setToolTip(t.LanguageString(kConstantPowerText));
    optCompromesso->setText(t.LanguageString(kCompromiseText));
    optCompromesso->setToolTip(t.LanguageString(kCompromiseText));
}

// "Driver 2 - Midrange": the word, the way's number and the driver's type.
QString frmCalcoloCrossover2::DriverCaption(int16_t way) const
{
    using namespace frmCalcoloCrossover2Design;
    const LanguageTexts& t = m_s.engine.Lingua;
    const Variant& type = m_s.engine.State.ProgettoCorrente.Altoparlante(way).Parametro(ParTipo);
    return t.LanguageString(16) + QStringLiteral(" %1 - ").arg(way + 1)
        + t.LanguageString(kDriverTypeTexts + WholeNumber(type));
}

void frmCalcoloCrossover2::MostraAltoparlante(int16_t way)
{
    using namespace frmCalcoloCrossover2Design;
    const AppState& state = m_s.engine.State;
    const frmFiltro* window = m_s.windows.FinestraFiltro(way);
    const QPixmap picture = state.ProgettoCorrente.Aperto != RecordFalse && window
        ? window->DriverPicture()
        : m_s.pictures.imgSpeakerType(WholeNumber(state.ProgettoCorrente.Altoparlante(way).Parametro(ParTipo)));
    ImageControl* image = imgSpeaker1.at(way);
    const QRect button = imgSpeakerButton.at(way)->geometry();
    const QSize size = picture.size().boundedTo(button.size());
    image->setPicture(picture);
    image->setGeometry(button.left() + (button.width() - size.width()) / 2,
                       button.top() + (button.height() - size.height()) / 2, size.width(), size.height());
    image->raise();
}

// Re, name and picture of a driver panel from the project.
void frmCalcoloCrossover2::ShowDriverData(int16_t way)
{
    const DatiAltoparlante& driver = m_s.engine.State.ProgettoCorrente.Altoparlante(way);
    txtRe.at(way)->ShowValue(driver.Parametro(ParRe).ToSingle());
    const QString name = driver.Parametro(ParNome).ToText();
    m_names.at(way) = name.isEmpty() ? m_s.engine.Lingua.LanguageString(142 - way) : name;
    ShowNameCut(way);
    MostraAltoparlante(way);
}

// The box's text is the driver's name; at rest the box shows it cut to fit.
void frmCalcoloCrossover2::txtAltoparlante_Change(int16_t way)
{
    QLineEdit* box = txtAltoparlante.at(way);
    EvidenziaCampo(box, false);
    if (m_showingCut)
        return;
    m_names.at(way) = box->text();
    // While the user types, the box shows the whole name, so what is typed is what is stored.
    if (!box->hasFocus())
        ShowNameCut(way);
}

// The name cut, from its end, until it fits its box: only what is shown, never what is stored.
void frmCalcoloCrossover2::ShowNameCut(int16_t way)
{
    QLineEdit* box = txtAltoparlante.at(way);
    const QFontMetrics metrics(font());
    const QString text = FitTextToWidth(
        m_names.at(way), box->width() - 6, [&metrics](const QString& s) { return metrics.horizontalAdvance(s); },
        CutMark::None);
    if (text == box->text())
        return;
    m_showingCut = true;
    box->setText(text);
    m_showingCut = false;
}

int frmCalcoloCrossover2::WayOfNameBox(QObject* watched) const
{
    for (int w = 0; w < WayCount; ++w)
        if (watched == txtAltoparlante.at(w))
            return w;
    return -1;
}

void frmCalcoloCrossover2::imgSpeaker1_Click(int16_t way)
{
    imgSpeakerButton.at(way)->setPicture(m_s.pictures.imgButton());
    // One driver, one set of values: the editor opens with the name and Re this panel holds, typed
    // or not, and once its OK has stored the driver the panel shows what it stored, which this
    // dialog's OK then designs with. A Cancel leaves the panel as typed.
    const NumberBox* re = txtRe.at(way);
    const HeldDriverValues held{m_names.at(way), re->ShownText(), re->Value()};
    if (!ModificaAltoparlante(m_s.driverEditors, way, &held))
        return;
    lblAltoparlante.at(way)->setText(DriverCaption(way));
    ShowDriverData(way);
}

int frmCalcoloCrossover2::WayOfPicture(QObject* watched) const
{
    for (int w = 0; w < WayCount; ++w)
        if (watched == imgSpeaker1.at(w) || watched == imgSpeakerButton.at(w))
            return w;
    return -1;
}

void frmCalcoloCrossover2::PressDriverPicture(int16_t way)
{
    if (PulsantePremuto)
        return;
    PulsantePremuto = true;
    PulsanteRilasciato = false;
    for (ImageControl* picture : {imgSpeaker1.at(way), imgSpeakerButton.at(way)})
        picture->move(picture->pos() + QPoint(1, 1));
}

void frmCalcoloCrossover2::ReleaseDriverPicture(int16_t way)
{
    if (PulsanteRilasciato)
        return;
    PulsantePremuto = false;
    PulsanteRilasciato = true;
    for (ImageControl* picture : {imgSpeaker1.at(way), imgSpeakerButton.at(way)})
        picture->move(picture->pos() - QPoint(1, 1));
}

bool frmCalcoloCrossover2::eventFilter(QObject* watched, QEvent* event)
{
    if (const int box = WayOfNameBox(watched); box >= 0) {
        const auto w = static_cast<int16_t>(box);
        // The whole name comes into the box with the focus (before the box selects its text) and
        // is cut again when the focus leaves.
        if (event->type() == QEvent::FocusIn && txtAltoparlante.at(w)->text() != m_names.at(w)) {
            m_showingCut = true;
            txtAltoparlante.at(w)->setText(m_names.at(w));
            m_showingCut = false;
        } else if (event->type() == QEvent::FocusOut) {
            ShowNameCut(w);
        }
        return QDialog::eventFilter(watched, event);
    }
    const int way = WayOfPicture(watched);
    if (way >= 0) {
        const auto w = static_cast<int16_t>(way);
        if (event->type() == QEvent::MouseButtonPress)
            PressDriverPicture(w);
        else if (event->type() == QEvent::MouseButtonRelease)
            ReleaseDriverPicture(w);
        else if (event->type() == QEvent::MouseMove && watched == imgSpeakerButton.at(w))
            imgSpeakerButton.at(w)->setPicture(m_s.pictures.imgButtonMouseMove());
    } else if (event->type() == QEvent::MouseMove) {
        for (int w = 0; w < WayCount; ++w)
            if (watched == picAltoparlante.at(w))
                imgSpeakerButton.at(w)->setPicture(m_s.pictures.imgButton());
    }
    return QDialog::eventFilter(watched, event);
}

// The accent line, the way-coloured bars above the driver panels and the red connectors from the
// frequency panels to the gaps between the driver panels.
void frmCalcoloCrossover2::paintEvent(QPaintEvent*)
{
    using namespace frmCalcoloCrossover2Design;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    auto x = [](int twips) { return kTwips.ToPixelsX(twips); };
    auto y = [](int twips) { return kTwips.ToPixelsY(twips); };
    painter.setPen(QPen(SharedPictures::AccentColour(), 3));
    painter.drawLine(QPointF(0, y(15)), QPointF(x(8325), y(15)));
    painter.setPen(Qt::NoPen);
    for (int w = 0; w < WayCount; ++w) {
        painter.setBrush(m_wayColours.at(w));
        painter.drawRoundedRect(QRectF(x(4690), y(120 + kPanelPitch * w), x(3760), y(975)), 6, 6);
    }
    painter.setPen(QPen(kConnector, 4));
    for (int k = 0; k < 2; ++k) {
        const int offset = kPanelPitch * k;
        painter.drawLine(QPointF(x(4320), y(1942 + offset)), QPointF(x(6563), y(1942 + offset)));
        painter.drawLine(QPointF(x(6563), y(1702 + offset)), QPointF(x(6563), y(2182 + offset)));
    }
}
