#pragma once

#include <QStringList>

#include <optional>

namespace app {

// What the command line asks for other than the windows: the help or the version on standard output, or a
// message on standard error about an option or argument that the program does not take. On Windows, where a
// windowed program has no console of its own, the answer shows in a box as well (AnswerBox), and "/?" asks
// for the help.
struct CommandLineAnswer
{
    QString text;
    bool isError = false;
    int exitStatus = 0;
};

// The arguments as the program was given them, the program itself first (on Windows, from the command line
// in UTF-16, whatever the code page).
QStringList ArgumentsOf(int argc, char *argv[]);

// Nothing when the windows are to start: no arguments, or a design file (one argument ending in ".trafo",
// which DesignFileOf gives). Needs no application object, so that the answer needs no display and opens no
// window. No option changes what the windows do.
std::optional<CommandLineAnswer> AnswerCommandLine(QStringList arguments);

// The design file that the windows are to open ("plik.trafo"), as the command line names it; empty when it
// names none.
QString DesignFileOf(const QStringList &arguments);

// Writes the answer where it belongs and gives its exit status. On Windows: to the console that the program
// was started from, in UTF-16, or to the file or pipe that its output goes to, in UTF-8; then in its box,
// until the user closes it.
int Print(const CommandLineAnswer &answer);

} // namespace app
