#pragma once
#include <QKeyEvent>

// What a key pressed on the drivers table's grid means while no cell editor is open, as a
// spreadsheet reads it. The grid's own keys (arrows, Home, End, Page Up and Down, Tab) move the
// current cell or the focus; a typed character starts the editor on the current cell with that
// character; F2 and Space open the editor on the cell's text; Enter and Esc go on to the dialog
// (OK and Cancel). A character never jumps to another cell whose text begins with it.
enum class DriversGridKey {
    GridOwn,    // the grid or the dialog handles it
    TypeInCell, // opens the editor and types the character into it
    OpenEditor, // opens the editor on the cell's text, all of it selected
};

inline DriversGridKey MeaningOfDriversGridKey(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_F2 && (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0)
        return DriversGridKey::OpenEditor;
    // A key held with Ctrl, Alt or Meta is a command, never a character for the cell.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return DriversGridKey::GridOwn;
    if (key.key() == Qt::Key_Space)
        return DriversGridKey::OpenEditor;
    const QString text = key.text();
    if (!text.isEmpty() && text.at(0).isPrint())
        return DriversGridKey::TypeInCell;
    return DriversGridKey::GridOwn;
}
