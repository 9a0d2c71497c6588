#pragma once
#include <QString>

class QImage;

// The system clipboard as the windows use it: plain text in and out, pictures in. Windows take it
// as a collaborator so that tests read and fill their own.
class Clipboard
{
public:
    virtual ~Clipboard() = default;
    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
    virtual void SetImage(const QImage& image) = 0;
};
