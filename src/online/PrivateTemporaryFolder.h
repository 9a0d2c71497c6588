#pragma once
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A new folder that only this user can enter, under `base` (empty: the system's temporary
// folder), removed with everything in it when the object goes, unless kept.
std::unique_ptr<QTemporaryDir> PrivateTemporaryFolder(const QString& base);
