#pragma once
#include <QString>

class LanguageTexts;
struct GraphHost;

// The first steps of saving a graph's picture: an empty name is asked for in the save dialog
// (images filter) and given back; a name of a file that exists is written over only when the user
// answers Yes. True when the picture is to be written to `fileName`.
bool ConfirmImageFileName(GraphHost& host, const LanguageTexts& texts, QString& fileName);
