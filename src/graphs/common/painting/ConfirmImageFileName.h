#pragma once
#include <QString>
#include <QStringList>

class LanguageTexts;
struct GraphHost;

// The first steps of saving a graph's picture: an empty name is asked for in the save dialog
// (images filter) and given back; a name of a file that exists is written over only when the user
// answers Yes. True when the picture is to be written to `fileName`.
bool ConfirmImageFileName(GraphHost& host, const LanguageTexts& texts, QString& fileName);

// The extensions of the picture types the save dialog offers, in its order.
QStringList OfferedImageExtensions();
