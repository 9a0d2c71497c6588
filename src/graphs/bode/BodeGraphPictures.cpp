// Pictures of a Bode graph outside the screen: on the clipboard and in image files.
#include "base/LanguageTexts.h"
#include "files/MessageBoxService.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/common/painting/ConfirmImageFileName.h"
#include "graphs/common/painting/CursorLine.h"
#include "graphs/common/painting/ImageFileWriter.h"
#include "graphs/common/painting/ImageSaveFailure.h"
#include "platform/Clipboard.h"

namespace {
constexpr int ExportWidth = 800;
constexpr int ExportHeight = 480;
}

QImage BodeGraph::ExportPicture(int width, int height)
{
    // The picture is painted offscreen at its own size, but the host sees what a graph resized for
    // it would show: the panel closes, and Resize comes once for every dimension that changes, on
    // the way to the picture's size and on the way back.
    const QSize original = size();
    const int changedDimensions = (width != original.width() ? 1 : 0) + (height != original.height() ? 1 : 0);
    if (m_redrawDone && changedDimensions > 0 && !m_cursorLine->isHidden())
        HideCursorPanel();
    for (int k = 0; k < changedDimensions; ++k)
        emit Resize();

    const BodeAppearance screenLook = m_store.Appearance();
    BodeAppearance pictureLook = screenLook;
    pictureLook.Title = m_store.PrintTitle();
    m_store.SetAppearance(pictureLook);
    const QImage picture = Render(QSize(width, height), 1.0, false);
    m_store.SetAppearance(screenLook);
    Redraw();

    for (int k = 0; k < changedDimensions; ++k)
        emit Resize();
    return picture;
}

void BodeGraph::CopyImageToClipboard(int tWidth, int tHeight)
{
    if (tWidth <= 0)
        tWidth = ExportWidth;
    if (tHeight <= 0)
        tHeight = ExportHeight;
    const QImage picture = ExportPicture(tWidth, tHeight);
    ActiveHost().clipboard->SetImage(picture);
}

void BodeGraph::SaveImage(QString& fileName)
{
    GraphHost& host = ActiveHost();
    if (!ConfirmImageFileName(host, m_texts, fileName))
        return;
    const QImage picture = ExportPicture(ExportWidth, ExportHeight);
    if (!ImageFileWriter::PictureToFile(picture, fileName, ImageFileWriter::DefaultQuality))
        host.messages->Show(ImageSaveFailure(m_texts, fileName), MessageBoxService::Icon::Critical,
                            MessageBoxService::Buttons::Ok);
}
