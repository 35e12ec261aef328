// The command line's arguments and answers on Windows, where the program is a windowed one: no console of its
// own, and a user who starts it from Explorer sees no output stream.
#include "app/command_line.h"

#include "app/command_line_box.h"
#include "ui/toolkit/toolkit.h"

#include <QApplication>
#include <QDialog>

#include <windows.h>

#include <shellapi.h>

#include <string>

namespace app {
namespace {

// The console of the process that started this one (cmd, PowerShell), if there is one.
HANDLE ParentConsole()
{
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED) // denied: attached
        return INVALID_HANDLE_VALUE;
    return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                       nullptr);
}

// The text where the program's output goes: a console gets UTF-16, which it shows whatever its code page; a
// file or a pipe gets UTF-8.
void WriteToOutput(const CommandLineAnswer &answer)
{
    HANDLE output = GetStdHandle(answer.isError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    const bool redirected = output != nullptr && output != INVALID_HANDLE_VALUE;
    if (!redirected)
        output = ParentConsole();
    if (output == INVALID_HANDLE_VALUE)
        return;
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(output, &mode)) {
        const std::wstring text =
            QString(answer.text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdWString();
        WriteConsoleW(output, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    } else {
        const QByteArray text = answer.text.toUtf8();
        WriteFile(output, text.constData(), static_cast<DWORD>(text.size()), &written, nullptr);
    }
    if (!redirected)
        CloseHandle(output);
}

} // namespace

QStringList ArgumentsOf(int, char *[])
{
    QStringList arguments;
    int count = 0;
    if (LPWSTR *argv = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments << QString::fromWCharArray(argv[i]);
        LocalFree(argv);
    }
    return arguments;
}

int Print(const CommandLineAnswer &answer)
{
    WriteToOutput(answer);
    // The box is the program's own, made by an application of its own that reads no arguments: Windows'
    // message box shows the text in a proportional font, where the options' descriptions do not line up,
    // and wraps its lines at a width of its choosing.
    ui::PrepareToolkit();
    int argc = 1;
    char name[] = "transformatory";
    char *argv[] = {name, nullptr};
    QApplication application(argc, argv);
    ui::InitialiseToolkit(application);
    const std::unique_ptr<QDialog> box = AnswerBox(answer);
    box->show();
    box->raise();
    box->activateWindow();
    box->exec();
    return answer.exitStatus;
}

} // namespace app
