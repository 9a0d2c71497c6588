#include "shell/frmSplashScreen.h"

#include "base/ProductInfo.h"
#include "base/RoundEven.h"
#include "engine/AppState.h"
#include "platform/LinkOpener.h"
#include "platform/ModalPresenter.h"
#include "widgets/CaptionGroup.h"
#include "widgets/CentreWindow.h"
#include "widgets/ReachCheck.h"
#include "widgets/SetTranslucency.h"
#include "widgets/SharedPictures.h"
#include "widgets/TextFit.h"
#include "widgets/WidgetTwips.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegion>

#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr int kSplashWidth = 640;
constexpr int kSplashHeight = 480;
constexpr int kFadeInterval = 7;      // ms between two fade steps
constexpr int kFadeDuration = 200;    // ms of a whole fade
constexpr float kFadeSpan = 250.0f;   // opacity covered by a whole fade
constexpr int kFadeInEnd = 230;       // a computed opacity from here on ends the fade-in unapplied
constexpr int kAutomaticClose = 3000; // ms after the load
constexpr int kVersionRight = 9315;   // twips
const QColor kShadow(0x22, 0x22, 0x22);
const QPoint kShadowOffset(2, 2);

const QString kItalian = QStringLiteral("italiano.lng");

// The credit that follows the authors' lead-in is kept scrambled: each stored code is the
// character's code divided by the factor, plus the offset.
constexpr int kCreditOffset = 42;
constexpr int kCreditFactor = 1;

template <std::size_t N>
consteval std::array<char16_t, N - 1> Scramble(const char16_t (&text)[N])
{
    std::array<char16_t, N - 1> stored{};
    for (std::size_t i = 0; i + 1 < N; ++i)
        stored[i] = static_cast<char16_t>(text[i] / kCreditFactor + kCreditOffset);
    return stored;
}

// The credit in each language, so that the lead-in and the credit read as one sentence.
constexpr auto kCreditItalian = Scramble(u"dal gruppo Velto");
constexpr auto kCreditEnglish = Scramble(u"the Velto team");

QString Unscramble(const auto& stored)
{
    QString text;
    for (char16_t code : stored)
        text.append(QChar(static_cast<char16_t>((code - kCreditOffset) * kCreditFactor)));
    return text;
}

QString LeadIn(bool italian)
{
    return italian ? QStringLiteral("Progettato dal suo primo autore e ")
                   : QStringLiteral("Designed by its first author and ");
}

QString Credit(bool italian) { return italian ? Unscramble(kCreditItalian) : Unscramble(kCreditEnglish); }

QString Description(bool italian)
{
    return italian ? QStringLiteral("Simulazione di sistemi di altoparlanti fino a tre vie con filtri crossover "
                                    "passivi fino al quarto ordine.")
                   : QStringLiteral("Simulation of loudspeaker systems of up to three ways with passive "
                                    "crossovers up to the fourth order.");
}

// A rounded rectangle as the platform's rounded-rectangle regions make it: right and bottom edges
// excluded, each corner a quarter of an ellipse of the given width and height, row by row.
QRegion RoundedRectRegion(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    const double rx = cornerWidth / 2.0;
    const double ry = cornerHeight / 2.0;
    std::vector<QRect> rows;
    for (int y = top; y < bottom; ++y) {
        const double middle = y + 0.5;
        double dy = 0.0;
        if (middle < top + ry)
            dy = top + ry - middle;
        else if (middle > bottom - ry)
            dy = middle - (bottom - ry);
        const double dx = ry > 0 ? rx * std::sqrt(std::max(0.0, 1.0 - (dy / ry) * (dy / ry))) : rx;
        const int inset = RoundEven(rx - dx);
        if (right - inset > left + inset)
            rows.emplace_back(QPoint(left + inset, y), QPoint(right - inset - 1, y));
    }
    QRegion region;
    region.setRects(rows.data(), static_cast<int>(rows.size()));
    return region;
}

// The loudspeaker cone of the background, at the right between the version above it and the
// lettering below it: its centre and the radius of its rim.
QPointF ConeCentre(QSize size) { return {size.width() * 0.78, size.height() * 0.31}; }
double ConeRadius(QSize size) { return size.height() * 0.20; }
constexpr double kRimPen = 3;

// Where the cone's rim is drawn: no lettering stands on it.
QRegion ConeRim(QSize size)
{
    const QPointF centre = ConeCentre(size);
    const double outer = ConeRadius(size) + kRimPen / 2;
    const double inner = ConeRadius(size) - kRimPen / 2;
    const auto disc = [&](double r) {
        return QRegion(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r).toAlignedRect(), QRegion::Ellipse);
    };
    return disc(outer).subtracted(disc(inner));
}

// The background: a dark blue-grey ground with a loudspeaker cone at the right and a faint
// response curve along the bottom.
QPixmap SplashBackground(QSize size)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, size.height());
    ground.setColorAt(0.0, QColor(0x2E, 0x34, 0x40));
    ground.setColorAt(1.0, QColor(0x0C, 0x0E, 0x12));
    painter.fillRect(picture.rect(), ground);

    const QPointF centre = ConeCentre(size);
    const double radius = ConeRadius(size);
    QRadialGradient cone(centre, radius);
    cone.setColorAt(0.0, QColor(0x60, 0x66, 0x70));
    cone.setColorAt(0.25, QColor(0x22, 0x25, 0x2B));
    cone.setColorAt(0.9, QColor(0x3A, 0x3F, 0x48));
    cone.setColorAt(1.0, QColor(0x18, 0x1A, 0x1E));
    painter.setPen(QPen(QColor(0x55, 0x5B, 0x66), kRimPen));
    painter.setBrush(cone);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(QColor(0x12, 0x14, 0x18));
    painter.drawEllipse(centre, radius * 0.22, radius * 0.22);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x48, 0x4E, 0x58), 1.5));
    painter.drawEllipse(centre, radius * 0.82, radius * 0.82);

    QPainterPath curve;
    const double baseline = size.height() * 0.80;
    for (int x = 0; x <= size.width(); x += 4) {
        const double t = double(x) / size.width();
        const double y = baseline - 26 * std::tanh((t - 0.12) * 14) + 10 * std::sin(t * 19) * (1 - t);
        if (x == 0)
            curve.moveTo(x, y);
        else
            curve.lineTo(x, y);
    }
    painter.setPen(QPen(QColor(0xCC, 0x00, 0x00, 110), 2));
    painter.drawPath(curve);
    return picture;
}

QLabel* TextLabel(QWidget* parent, const char* name, const QString& family, double points, const QColor& colour)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font(family);
    font.setPointSizeF(points);
    label->setFont(font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

frmSplashScreen::frmSplashScreen(SplashServices services, QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_s(std::move(services))
{
    setObjectName(QStringLiteral("frmSplashScreen"));
    Timer2.setInterval(kFadeInterval);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(&Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    BuildControls();
}

void frmSplashScreen::BuildControls()
{
    setFixedSize(kSplashWidth, kSplashHeight);
    RitagliaForm(1.0f);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    imgGround = new QLabel(this);
    imgGround->setObjectName(QStringLiteral("imgGround"));
    imgGround->setGeometry(0, 0, kSplashWidth, kSplashHeight);
    imgGround->setPixmap(SplashBackground(size()));
    imgGround->setProperty(kKeepTextsClearProperty, ConeRim(size()));
    imgGround->setMouseTracking(true);

    const QString serif = QStringLiteral("Times New Roman");
    // Each shadow lies beneath its label.
    auto pair = [&](QLabel*& shadow, QLabel*& label, const char* shadowName, const char* name, const QString& family,
                    double points, const QColor& colour) {
        shadow = TextLabel(this, shadowName, family, points, kShadow);
        label = TextLabel(this, name, family, points, colour);
    };
    pair(lblOmbraNome, lblNome, "lblOmbraNome", "lblNome", serif, 63.75, Qt::white);
    pair(lblOmbraAutori, lblAutori, "lblOmbraAutori", "lblAutori", serif, 15.75, Qt::white);
    pair(lblOmbraDescrizione, lblDescrizione, "lblOmbraDescrizione", "lblDescrizione", serif, 15.75, Qt::white);
    pair(lblOmbraCopyright, lblCopyright, "lblOmbraCopyright", "lblCopyright", serif, 14.25, Qt::white);
    pair(lblOmbraVersione, lblVersione, "lblOmbraVersione", "lblVersione", QStringLiteral("MS Sans Serif"), 13.5,
         SharedPictures::AccentColour());
    for (QLabel* version : {lblOmbraVersione, lblVersione}) {
        QFont font = version->font();
        font.setBold(true);
        version->setFont(font);
    }
    MoveInTwips(lblNome, 300, 1920);
    MoveInTwips(lblAutori, 300, 3780);
    PlaceInTwips(lblDescrizione, 300, 4425, 6750, 1050);
    MoveInTwips(lblCopyright, 300, 6600);
    for (QLabel* description : {lblOmbraDescrizione, lblDescrizione}) {
        description->setWordWrap(true);
        description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // Each text is lettering of its own, not one of a column of captions: the fitting rule leaves it
    // at its designed size wherever it fits, and its shadow follows it.
    for (auto [shadow, label] : ShadowPairs()) {
        SetCaptionGroup({label});
        SetTextShadow(*shadow, *label);
    }
    lblAutori->setMouseTracking(true);

    picQrCode = new QLabel(this);
    picQrCode->setObjectName(QStringLiteral("picQrCode"));
    picQrCode->setAutoFillBackground(true);
    QPalette white = picQrCode->palette();
    white.setColor(QPalette::Window, Qt::white);
    picQrCode->setPalette(white);
    picQrCode->setScaledContents(true);
    PlaceInTwips(picQrCode, 7500, 4500, 1800, 1800);
    picQrCode->hide();

    for (QWidget* watched : {static_cast<QWidget*>(imgGround), static_cast<QWidget*>(lblAutori),
                             static_cast<QWidget*>(lblVersione), static_cast<QWidget*>(picQrCode)})
        watched->installEventFilter(this);
}

void frmSplashScreen::Form_Load()
{
    imgGround->show();
    ApplyOpacity(0);
    raise();
    m_opacity = 0;
    m_closeAllowed = false;
    m_stepCount = static_cast<std::int16_t>(RoundEven(double(kFadeDuration) / Timer2.interval()));
    m_direction = 1;
    m_step = kFadeSpan / m_stepCount;
    Timer1.stop();
    Timer2.start();
    SetTexts();
    if (m_s.state.ModalitaInformazioni) {
        const bool italian = m_s.currentLanguage() == kItalian;
        picQrCode->setPixmap(QPixmap::fromImage(italian ? m_s.picQrCodeIta : m_s.picQrCodeEng));
        picQrCode->show();
    } else {
        picQrCode->hide();
        Timer1.start(kAutomaticClose);
    }
}

void frmSplashScreen::SetTexts()
{
    const bool italian = m_s.currentLanguage() == kItalian;
    lblVersione->setText(m_s.state.VersioneProgramma);
    lblVersione->adjustSize();
    lblVersione->move(RoundEven(kVersionRight / 15.0) - lblVersione->width(), RoundEven(405 / 15.0));
    lblNome->setText(ProductInfo::ProductName() + QStringLiteral("-Qs"));
    lblAutori->setText(LeadIn(italian) + Credit(italian));
    lblDescrizione->setText(Description(italian));
    lblCopyright->setText(ProductInfo::LegalNotice());
    for (QLabel* label : {lblNome, lblAutori, lblCopyright})
        label->adjustSize();
    for (auto [shadow, label] : ShadowPairs()) {
        shadow->setText(label->text());
        FollowLabel(*shadow);
        shadow->move(label->pos() + kShadowOffset);
    }
}

std::array<std::pair<QLabel*, QLabel*>, 5> frmSplashScreen::ShadowPairs() const
{
    return {{{lblOmbraNome, lblNome},
             {lblOmbraAutori, lblAutori},
             {lblOmbraDescrizione, lblDescrizione},
             {lblOmbraCopyright, lblCopyright},
             {lblOmbraVersione, lblVersione}}};
}

void frmSplashScreen::Show()
{
    Form_Load();
    CentreOnScreen(*this);
    show();
}

void frmSplashScreen::ShowAbout()
{
    m_s.state.ModalitaInformazioni = true;
    m_s.state.DialogoModaleAperto = true;
    Form_Load();
    CentreOnScreen(*this);
    m_aboutShown = true;
    m_s.modal.RunModal(*this);
    m_aboutShown = false;
    m_s.state.ModalitaInformazioni = false;
}

void frmSplashScreen::RequestClose()
{
    // A window that is not shown has nothing to fade out.
    if (isVisible())
        close();
}

void frmSplashScreen::RitagliaForm(float scale)
{
    const double s = std::min(scale, 1.0f);
    const int left = RoundEven(320 - 320 * s);
    const int top = RoundEven(240 - 240 * s);
    const int right = RoundEven(320 + 320 * s);
    const int bottom = RoundEven(240 + 240 * s);
    const int corner = RoundEven(10 + 10 * s);
    setMask(RoundedRectRegion(left, top, right, bottom, corner, corner));
    update();
}

void frmSplashScreen::ApplyOpacity(int opacity)
{
    m_applied = opacity;
    if (!SetTranslucency(*this, opacity, m_opacityReported ? nullptr : &m_s.messages))
        m_opacityReported = true;
}

void frmSplashScreen::Timer2_Timer()
{
    m_opacity = static_cast<std::int16_t>(RoundEven(m_direction * m_step + m_opacity));
    if (m_direction > 0 && m_opacity >= kFadeInEnd) {
        Timer2.stop();
        return;
    }
    if (m_direction < 0 && m_opacity <= 0) {
        Timer2.stop();
        m_closeAllowed = true;
        m_s.state.DialogoModaleAperto = false;
        close();
        return;
    }
    ApplyOpacity(m_opacity);
}

void frmSplashScreen::Timer1_Timer() { CloseByUser(); }

void frmSplashScreen::CloseByUser()
{
    m_s.state.DialogoModaleAperto = false;
    close();
}

void frmSplashScreen::closeEvent(QCloseEvent* event)
{
    if (m_closeAllowed) {
        Timer1.stop();
        Timer2.stop();
        event->accept();
        return;
    }
    event->ignore();
    if (m_direction < 0)
        return; // already fading out
    m_direction = -1;
    Timer2.start();
}

void frmSplashScreen::WaitUntilClosed() const
{
    if (!isVisible())
        return;
    // The window hides as it closes, whatever closed it: its hide ends the wait.
    QEventLoop loop;
    m_closeWait = &loop;
    loop.exec();
    m_closeWait = nullptr;
}

void frmSplashScreen::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (m_closeWait)
        m_closeWait->quit();
    // A window hidden while it was being shown (a close request the platform still held for it)
    // would leave its modal loop running out of sight, with the rest of the program waiting for
    // it: shown and hidden again once that turn is over, the loop ends as a closed window's does.
    QTimer::singleShot(0, this, [this] {
        if (m_aboutShown && isHidden()) {
            m_closeAllowed = true;
            m_s.state.DialogoModaleAperto = false;
            show();
            hide();
        }
    });
}

void frmSplashScreen::reject() { CloseByUser(); }

void frmSplashScreen::keyPressEvent(QKeyEvent*) { CloseByUser(); }

void frmSplashScreen::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        CloseByUser();
}

void frmSplashScreen::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    RitagliaForm(1.0f);
}

void frmSplashScreen::Underline(bool on)
{
    for (QLabel* label : {lblAutori, lblOmbraAutori}) {
        QFont font = label->font();
        font.setUnderline(on);
        label->setFont(font);
    }
}

QString frmSplashScreen::MailLink() const
{
    return QStringLiteral("mailto:") + ProductInfo::ContactMail() + QStringLiteral("?subject=")
        + ProductInfo::ProductName() + u' ' + m_s.state.VersioneProgramma;
}

bool frmSplashScreen::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove) {
        if (watched == lblAutori)
            Underline(true);
        else if (watched == imgGround)
            Underline(false);
        return false;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return false;
    if (watched == lblVersione || watched == picQrCode)
        return true; // the version and the QR code take no clicks
    if (watched == lblAutori) {
        // The window fades out while a box, if one comes, names the address.
        CloseByUser();
        m_s.links.Open(MailLink());
        return true;
    }
    return false;
}
