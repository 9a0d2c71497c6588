/*
 * Passes text and images to the application's clipboard and reads text back; it needs a living
 * QGuiApplication.
 */
#include "platform/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

QString QtClipboard::Text() const { return QGuiApplication::clipboard()->text(); }

void QtClipboard::SetText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

void QtClipboard::SetImage(const QImage& image) { QGuiApplication::clipboard()->setImage(image); }
