#pragma once
// Editing aids of the chapter screens: automatic advance to the next field,
// the balloon-shaped note, focusing a field only when it is showing and the
// look of read-only fields.
class QLineEdit;
class QWidget;

namespace vex
{

// When the trimmed text of edit has reached comprimento characters, its window
// is visible and enabled, the edit is visible and its dataset is being edited
// (emEdicao), moves the focus to the next control through the event queue.
// Returns whether the move was queued.
bool AvancaCampo(QLineEdit* edit, int comprimento, bool emEdicao);

// Makes memo 20 pixels taller and shapes it as a speech balloon: a rectangle
// with rounded corners (radius 35) over the old height and a pointer in the
// added 20 pixels.
void FormaBalao(QWidget* memo);

// Focuses edit when it is showing and enabled; returns whether it did.
bool FocaSeVisivel(QWidget* edit);

// Colours a field the user cannot change (a computed total, a value shown
// for reference) greyed, so it does not look like one to fill in.
void PintaSomenteLeitura(QWidget* campo);

} // namespace vex
