// A stand-in for the system calculator in the Windows tests: each run adds one line to the file named by
// FAKE_CALCULATOR_LOG and ends.
#include <cstdlib>
#include <fstream>

int main()
{
    if (const char *log = std::getenv("FAKE_CALCULATOR_LOG"))
        std::ofstream(log, std::ios::app) << "started\n";
    return 0;
}
