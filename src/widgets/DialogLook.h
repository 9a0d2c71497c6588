#pragma once
class QDialog;

// The look of the program's modal dialogs, given once their size is set: a fixed title bar with no
// buttons, the main window's back colour, and the accent line along the top edge.
void DialogLook(QDialog& dialog);
