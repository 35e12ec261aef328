#pragma once

#include <memory>

class QDialog;

namespace app {

struct CommandLineAnswer;

// The box that shows the command line's answer on Windows, where a windowed program started from Explorer
// has no output for it: the text in a fixed-width font, line for line as it is printed, so that the
// descriptions of the options line up and no line wraps; an OK button; the title "Transformatory". Needs the
// application made.
std::unique_ptr<QDialog> AnswerBox(const CommandLineAnswer &answer);

} // namespace app
