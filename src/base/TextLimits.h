#pragma once
#include <QtGlobal>

// The one place for the longest text each kind of text slot of the program's files takes, by the
// text's use. A reader refuses a longer item at its line the moment it grows past the limit, and
// every box that types such a text holds the same limit, so that whatever a person can type and
// save opens again.

// A text typed in a one-line box: a project's title and author, its date, a driver's name, the
// author of new projects, the name of a program in the table of installed programs. The one-line
// boxes took this many characters before any limit was declared (Qt's own limit of a line box),
// so no project saved then is refused. It is also the limit of a value the program carries without
// using it: no road of the program writes a text there but one it read.
inline constexpr qsizetype kLongestLineText = 32767;

// A project's notes as they are stored, a line break counting two characters (CR LF): some fifteen
// pages of the report, which prints them whole.
inline constexpr qsizetype kLongestNotes = 32767;

// A folder or a program's path in the table of installed programs, which the maker's programs on
// other systems share: the longest path Windows takes in its extended form, longer than any path
// of this system (4,096 bytes).
inline constexpr qsizetype kLongestPath = 32767;

// A text of a language file: a caption, a message or a tooltip, and a text the program stores
// from one (a way's alignment). The program's own files hold none longer than 400 characters.
inline constexpr qsizetype kLongestLanguageEntry = 4096;
