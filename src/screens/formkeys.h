#pragma once
// Keys that work alike on every screen, whatever the form builds:
// - Enter (and the keypad's Enter) on a focused button presses it, as Space
//   does; where the focus is elsewhere the form's default button keeps Enter.
// - A menu shortcut of the screen wins over a text box that has a use of its
//   own for the key (Ctrl+E, for instance, moves a line edit's cursor).
// - Alt pressed and released alone, or F10, puts the menu bar in keyboard
//   mode, as on Windows: Left/Right move, Enter chooses, Escape or Alt leaves.
// One filter on the application does it; every Form installs it.

namespace neka {

void installFormKeys();

}  // namespace neka
