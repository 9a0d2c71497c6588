// The polar graph outside the screen: its picture on the clipboard and in image files, its data
// table on the clipboard.
#include "base/LanguageTexts.h"
#include "engine/AppState.h"
#include "files/MessageBoxService.h"
#include "graphs/common/painting/ConfirmImageFileName.h"
#include "graphs/common/painting/ImageFileWriter.h"
#include "graphs/common/painting/ImageSaveFailure.h"
#include "graphs/polar/PolarGraph.h"
#include "graphs/polar/store/PolarCurvesTable.h"
#include "platform/Clipboard.h"

namespace {
constexpr int ClipboardWidth = 640;
constexpr int ClipboardHeight = 800;
constexpr int FileWidth = 600;
constexpr int FileHeight = 800;
}

QImage PolarGraph::ExportPicture(int width, int height)
{
    // The picture is painted at its own size without resizing the control, but the host sees what
    // a graph resized for it would show: the panel closes, and Resize comes once for every
    // dimension that changes, on the way to the picture's size and on the way back.
    const QSize original = size();
    const int changedDimensions = (width != original.width() ? 1 : 0) + (height != original.height() ? 1 : 0);
    if (changedDimensions > 0 && m_cursorLineVisible)
        HideCursorPanel();
    for (int k = 0; k < changedDimensions; ++k)
        emit Resize();

    PolarGraphSettings& s = m_store.Settings();
    const QString title = s.Title;
    s.Title = s.PrintTitle;
    m_exportSize = QSize(width, height);
    m_store.GraphPaint();
    const QImage picture = m_picture;
    m_exportSize = QSize();
    s.Title = title;
    m_store.GraphPaint();

    for (int k = 0; k < changedDimensions; ++k)
        emit Resize();
    return picture;
}

void PolarGraph::CopyImageToClipboard(int tWidth, int tHeight)
{
    if (tWidth <= 0)
        tWidth = ClipboardWidth;
    if (tHeight <= 0)
        tHeight = ClipboardHeight;
    const QImage picture = ExportPicture(tWidth, tHeight);
    ActiveHost().clipboard->SetImage(picture);
}

void PolarGraph::CopyCurves()
{
    GraphHost& host = ActiveHost();
    host.clipboard->SetText(PolarCurvesTable(m_store, host.state->VersioneProgramma, m_texts.LanguageString(155)));
}

void PolarGraph::SaveImage(QString& fileName)
{
    GraphHost& host = ActiveHost();
    if (!ConfirmImageFileName(host, m_texts, fileName))
        return;
    const QImage picture = ExportPicture(FileWidth, FileHeight);
    if (!ImageFileWriter::PictureToFile(picture, fileName, ImageFileWriter::DefaultQuality))
        host.messages->Show(ImageSaveFailure(m_texts, fileName), MessageBoxService::Icon::Critical,
                            MessageBoxService::Buttons::Ok);
}
