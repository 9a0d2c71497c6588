#pragma once
#include "shell/StartupCollaborators.h"

#include <QDialog>
#include <QImage>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

class LinkOpener;
class MessageBoxService;
class ModalPresenter;
class QLabel;
struct AppState;

// What the splash and about window works with: the shared flags and the version, the current
// language file's name, the opener of its mail link (a box names the address where nothing on the
// system writes mail), the presenter that runs it modally as the about window, the message box
// that says once that the window cannot fade, and the QR pictures of the product page in Italian
// and in English.
struct SplashServices
{
    AppState& state;
    std::function<QString()> currentLanguage;
    LinkOpener& links;
    ModalPresenter& modal;
    MessageBoxService& messages;
    QImage picQrCodeIta;
    QImage picQrCodeEng;
};

// The borderless, rounded 640 × 480 window that shows the product's name, version and credits.
// At start-up it fades in without blocking and closes itself after 3 seconds or at the first click
// or key; as the about window it runs modally with the product page's QR code and stays until a
// click or key. Every close request is refused until the window has faded out: the first one starts
// the fade-out, from wherever the fade-in has got to, and the window closes itself at its end.
//
// ShowAbout sets ModalitaInformazioni and DialogoModaleAperto itself before it shows the window,
// and clears ModalitaInformazioni once the window has closed; the window clears
// DialogoModaleAperto as it starts to close.
class QEventLoop;

class frmSplashScreen : public QDialog, public SplashWindow
{
public:
    explicit frmSplashScreen(SplashServices services, QWidget* parent = nullptr);

    // SplashWindow
    void Show() override;
    bool IsVisible() const override { return isVisible(); }
    void WaitUntilClosed() const override;
    void RequestClose() override;
    void ShowAbout() override;

    // Cuts the window to a rounded rectangle around its centre: scale 1 (or more) gives the whole
    // 640 × 480 pixels with 20-pixel corners.
    void RitagliaForm(float scale);

    // One step of the fade, every 7 ms while it runs.
    void Timer2_Timer();
    // The automatic close of the splash.
    void Timer1_Timer();

    // The opacity last computed and the one last applied to the window (0 to 255).
    int Opacity() const { return m_opacity; }
    int AppliedOpacity() const { return m_applied; }
    bool FadeRunning() const { return Timer2.isActive(); }
    bool AutomaticCloseArmed() const { return Timer1.isActive(); }

    QLabel* imgGround = nullptr;
    QLabel* lblNome = nullptr;
    QLabel* lblAutori = nullptr;
    QLabel* lblDescrizione = nullptr;
    QLabel* lblCopyright = nullptr;
    QLabel* lblVersione = nullptr;
    QLabel* lblOmbraNome = nullptr;
    QLabel* lblOmbraAutori = nullptr;
    QLabel* lblOmbraDescrizione = nullptr;
    QLabel* lblOmbraCopyright = nullptr;
    QLabel* lblOmbraVersione = nullptr;
    QLabel* picQrCode = nullptr;
    QTimer Timer1;
    QTimer Timer2;

    // The mail link of the authors' line.
    QString MailLink() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void BuildControls();
    void Form_Load();
    void SetTexts();
    // Each shadow with the label it lies beneath.
    std::array<std::pair<QLabel*, QLabel*>, 5> ShadowPairs() const;
    void ApplyOpacity(int opacity);
    void Underline(bool on);
    void CloseByUser();

    SplashServices m_s;
    std::int16_t m_opacity = 0;
    std::int16_t m_direction = 1;
    std::int16_t m_stepCount = 0;
    float m_step = 0.0f;
    bool m_closeAllowed = false;
    mutable QEventLoop* m_closeWait = nullptr; // the wait for the close, while one runs
    bool m_aboutShown = false;                 // the about window's modal loop runs
    int m_applied = 0;
    bool m_opacityReported = false; // a window that cannot fade says so once
};
