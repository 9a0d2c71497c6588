/*
 * Starts a program without arguments, detached so that it outlives the caller.
 */
#include "platform/ProgramLauncher.h"

#include <QProcess>

bool DetachedProcessLauncher::StartDetached(const QString& program) { return QProcess::startDetached(program, {}); }
