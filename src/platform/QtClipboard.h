/*
 * Keeps no state of its own, so two instances work on the same clipboard.
 */
#pragma once
#include "platform/Clipboard.h"

// The application's clipboard (QGuiApplication::clipboard()).
class QtClipboard : public Clipboard
{
public:
    QString Text() const override;
    void SetText(const QString& text) override;
    void SetImage(const QImage& image) override;
};
