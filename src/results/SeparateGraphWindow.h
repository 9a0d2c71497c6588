#pragma once
#include "results/ResultsWindowServices.h"
#include "widgets/CaptionDrag.h"

#include <QWidget>

class ImageControl;
class QLabel;

// What the two separate graph windows share: a child window of the main window's area with the
// program's caption strip and a white picture box that fills it to a 120-twip margin and hosts
// controls of the results window. The controls stay the results window's, with their handlers;
// only their parent changes. In the freely placed layout the caption strip drags the window.
class SeparateGraphWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int DesignWidth = 4560; // twips
    static constexpr int DesignHeight = 3015;

    // The caption is the language text captionText.
    SeparateGraphWindow(const ResultsWindowServices& services, int captionText, QWidget* parent = nullptr);

    // The caption in the current language.
    void InizializzaCaptions();
    // The sub-window that holds this window, or the window itself when it stands alone.
    QWidget* Holder();

    ImageControl* imgCaption = nullptr;
    QLabel* lblCaption = nullptr;
    QWidget* picGraph = nullptr;

protected:
    // Places the hosted controls in the picture box, whose inner size is given in twips.
    virtual void LayOutGraphBox(int width, int height) = 0;
    // Makes the picture box the parent of a hosted control.
    void Host(QWidget* control);
    // Lays the hosted controls out again at the box's current size.
    void LayOutGraphBox();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ResultsWindowServices m_s;
    int m_captionText;
    CaptionDrag m_captionDrag;
};
