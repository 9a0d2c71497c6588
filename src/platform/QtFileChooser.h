#pragma once
#include "files/FileChooser.h"

class QWidget;

// The common open and save dialogs as QFileDialog, over the owner window.
class QtFileChooser : public FileChooser
{
public:
    explicit QtFileChooser(QWidget* owner = nullptr) : m_owner(owner) {}
    // The window the dialogs stand over once it exists.
    void SetOwner(QWidget* owner) { m_owner = owner; }
    QString Choose(Mode mode, const QString& title, const QString& folder, const QString& fileName,
                   const QString& filter, const QString& defaultExtension) override;

    // "QMT|*.qmt|All|*.*" as Qt writes filters: "QMT (*.qmt);;All (*.*)". A description that ends
    // with its own pattern list in parentheses loses it: "Images (*.jpg;*.png;)|*.jpg;*.png" is
    // "Images (*.jpg *.png)".
    static QString QtFilter(const QString& filter);

private:
    QWidget* m_owner;
};
