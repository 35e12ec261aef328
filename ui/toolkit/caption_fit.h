#pragma once

// The stand-in for "MS Sans Serif" is wider than the font the designs were measured in, so some captions
// would not fit the controls that the designs made for them. Such a caption is condensed, down to 80 % of
// its width, until it fits: a button's caption on its one line, a label's caption wrapped within the label
// (but for the descenders of its last line, which the designs often cut off), no word wider than the label.
// A caption that fits keeps the font as it is.
namespace ui {

class CommandButton;
class Label;

void CondenseToFit(CommandButton &button);
void CondenseToFit(Label &label);

} // namespace ui
