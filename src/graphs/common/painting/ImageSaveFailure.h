#pragma once
#include <QString>

class LanguageTexts;

// What the user reads when a graph's picture was not saved, naming the file: a name without the
// extension of a picture type the program writes says so and lists the types the save dialog
// offers; any other failure says the file could not be written.
QString ImageSaveFailure(const LanguageTexts& texts, const QString& fileName);
