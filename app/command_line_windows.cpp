// The command line's arguments and answers on Windows, where the program is a windowed one: no console of its
// own, and a user who starts it from Explorer sees no output stream.
#include "app/command_line.h"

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
    const std::wstring text = answer.text.trimmed().toStdWString();
    MessageBoxW(nullptr, text.c_str(), L"Transformatory",
                MB_OK | MB_SETFOREGROUND | (answer.isError ? MB_ICONERROR : MB_ICONINFORMATION));
    return answer.exitStatus;
}

} // namespace app
