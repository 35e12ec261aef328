#include "app/command_line.h"

#include "app/program_version.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>

namespace app {
namespace {

const QString programName = QStringLiteral("transformatory");

// Exit status for a command line that the program does not take, as the shell's own tools give.
constexpr int usageErrorStatus = 2;

QCommandLineOption HelpOption()
{
    return {{QStringLiteral("h"), QStringLiteral("help")},
            QStringLiteral("wyświetla tę pomoc i kończy działanie")};
}

QCommandLineOption VersionOption()
{
    return {{QStringLiteral("v"), QStringLiteral("version")},
            QStringLiteral("wyświetla wersję programu i kończy działanie")};
}

// "-h" and "--help" for the names "h" and "help".
QStringList SpellingsOf(const QCommandLineOption &option)
{
    QStringList spellings;
    for (const QString &name : option.names())
        spellings << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    return spellings;
}

QString NamesOf(const QCommandLineOption &option)
{
    return SpellingsOf(option).join(QStringLiteral(", "));
}

QString HelpText(const QList<QCommandLineOption> &options)
{
    qsizetype width = 0;
    for (const QCommandLineOption &option : options)
        width = std::max(width, NamesOf(option).size());
    QString text = QStringLiteral("Użycie: %1 [OPCJA] [PLIK.trafo]\n"
                                  "Obliczenia transformatorów dla konstruktorów wzmacniaczy lampowych.\n"
                                  "Bez opcji otwiera menu główne; żadna opcja nie zmienia działania okien.\n"
                                  "Z plikiem projektu (.trafo) otwiera też zapisany w nim projekt.\n\n"
                                  "Opcje:\n")
                       .arg(programName);
    for (const QCommandLineOption &option : options)
        text += QStringLiteral("  %1  %2\n")
                    .arg(NamesOf(option), -static_cast<int>(width))
                    .arg(option.description());
#ifdef Q_OS_WIN
    return text;
#else
    return text + QStringLiteral("\nWięcej w podręczniku: man %1\n").arg(programName);
#endif
}

CommandLineAnswer UsageError(const QString &complaint)
{
    return {QStringLiteral("%1: %2\nSpróbuj „%1 --help”, aby uzyskać więcej informacji.\n")
                .arg(programName, complaint),
            true, usageErrorStatus};
}

// The first argument that is not one of the options' spellings: the one that the parser did not take ("-x",
// "--help=1", "-hx").
QString FirstNotUnderstood(const QStringList &arguments, const QList<QCommandLineOption> &options)
{
    QStringList spellings;
    for (const QCommandLineOption &option : options)
        spellings << SpellingsOf(option);
    const auto found = std::find_if(arguments.begin() + 1, arguments.end(),
                                    [&](const QString &argument) { return !spellings.contains(argument); });
    return found == arguments.end() ? QString() : *found;
}

bool IsDesignFile(const QString &argument)
{
    return argument.size() > 6 && argument.endsWith(QStringLiteral(".trafo"), Qt::CaseInsensitive);
}

// The arguments that are not options, found as the parser finds them ("--" ends the options).
QStringList PositionalArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOptions({HelpOption(), VersionOption()});
    parser.parse(arguments);
    return parser.positionalArguments();
}

} // namespace

#ifndef Q_OS_WIN
QStringList ArgumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}
#endif

std::optional<CommandLineAnswer> AnswerCommandLine(QStringList arguments)
{
#ifdef Q_OS_WIN
    // Windows' own way to ask a program for its help.
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^/\\?$")), QStringLiteral("--help"));
#endif
    const QCommandLineOption help = HelpOption();
    const QCommandLineOption version = VersionOption();
    const QList<QCommandLineOption> options{help, version};
    QCommandLineParser parser;
    parser.addOptions(options);
    if (!parser.parse(arguments))
        return UsageError(QStringLiteral("nieznana opcja „%1”").arg(FirstNotUnderstood(arguments, options)));
    // One design file may be named; any other argument, or a second file, is not taken.
    QStringList positional = parser.positionalArguments();
    if (!positional.isEmpty() && IsDesignFile(positional.first()))
        positional.removeFirst();
    if (!positional.isEmpty())
        return UsageError(QStringLiteral("nieoczekiwany argument „%1”").arg(positional.first()));
    if (parser.isSet(help))
        return CommandLineAnswer{HelpText(options)};
    if (parser.isSet(version))
        return CommandLineAnswer{QStringLiteral("%1 %2\n").arg(programName, QLatin1String(ProgramVersion))};
    return std::nullopt;
}

QString DesignFileOf(const QStringList &arguments)
{
    const QStringList positional = PositionalArguments(arguments);
    return !positional.isEmpty() && IsDesignFile(positional.first()) ? positional.first() : QString();
}

#ifndef Q_OS_WIN
int Print(const CommandLineAnswer &answer)
{
    std::fputs(answer.text.toLocal8Bit().constData(), answer.isError ? stderr : stdout);
    return answer.exitStatus;
}
#endif

} // namespace app
