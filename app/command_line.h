#pragma once

#include <QStringList>

#include <optional>

namespace app {

// What the command line asks for other than the windows: the help or the version on standard output, or a
// message on standard error about an option or argument that the program does not take.
struct CommandLineAnswer
{
    QString text;
    bool isError = false;
    int exitStatus = 0;
};

// The arguments as the program was given them, the program itself first.
QStringList ArgumentsOf(int argc, char *argv[]);

// Nothing when the windows are to start (no arguments). Needs no application object, so that the answer
// needs no display and opens no window. No option changes what the windows do.
std::optional<CommandLineAnswer> AnswerCommandLine(const QStringList &arguments);

// Writes the answer where it belongs and gives its exit status.
int Print(const CommandLineAnswer &answer);

} // namespace app
