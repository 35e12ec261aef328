// Start-up benchmark: the program against a bare Qt Widgets program with one window of seven buttons.
// Runs both probes alternately, each a fresh process, and prints the medians of the time from exec to the
// first painted window and of the peak resident memory, with their ratios; then, in the program, the time
// from a main-menu click to each tool window painted against showing an empty window.
// The platform is the caller's (QT_QPA_PLATFORM); bench/startup/run.sh runs it offscreen and under Xvfb.
//
//   startup_benchmark [runs]      (default 15)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

struct Run
{
    double milliseconds = 0;
    double peakMebibytes = 0;
    std::string output;
};

double Now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

Run Launch(const std::string &program, const std::vector<std::string> &arguments)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // The probes' own notices (the platform's warnings) would bury the figures; a failure shows in the
    // status.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char *> argv{const_cast<char *>(program.c_str())};
    for (const auto &a : arguments)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);

    Run run;
    pid_t pid = 0;
    const double start = Now();
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        std::perror(program.c_str());
        std::exit(1);
    }
    close(pipeEnds[1]);
    char buffer[256];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.milliseconds = Now() - start;
    run.peakMebibytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", program.c_str());
        std::exit(1);
    }
    return run;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const auto n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const auto here = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string program = here / "program_probe";
    const std::string bare = here / "bare_probe";
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("platform %s, %d runs each, alternating\n", platform ? platform : "(default)", runs);

    std::vector<double> programTime, bareTime, programMemory, bareMemory;
    Launch(program, {}); // warm the file cache for both before measuring
    Launch(bare, {});
    for (int i = 0; i < runs; ++i) {
        const Run p = Launch(program, {});
        const Run b = Launch(bare, {});
        programTime.push_back(p.milliseconds);
        programMemory.push_back(p.peakMebibytes);
        bareTime.push_back(b.milliseconds);
        bareMemory.push_back(b.peakMebibytes);
    }
    const double pt = Median(programTime), bt = Median(bareTime);
    const double pm = Median(programMemory), bm = Median(bareMemory);
    std::printf("start-up to first paint: program %.1f ms, bare %.1f ms, ratio %.3f\n", pt, bt, pt / bt);
    std::printf("peak resident memory:    program %.1f MiB, bare %.1f MiB, ratio %.3f\n", pm, bm, pm / bm);

    const std::vector<std::string> buttons = {"Command1", "Command11", "Command2", "Command16", "Command17"};
    std::vector<std::vector<double>> toolTimes(buttons.size());
    std::vector<double> emptyTimes;
    for (int i = 0; i < runs; ++i) {
        emptyTimes.push_back(std::atof(Launch(program, {"empty"}).output.c_str()) / 1000);
        for (std::size_t k = 0; k < buttons.size(); ++k)
            toolTimes[k].push_back(std::atof(Launch(program, {buttons[k]}).output.c_str()) / 1000);
    }
    const double empty = Median(emptyTimes);
    std::printf("click to window painted: empty window %.2f ms\n", empty);
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        const double t = Median(toolTimes[k]);
        if (t < 0) {
            std::printf("  %-10s shows no window\n", buttons[k].c_str());
            continue;
        }
        std::printf("  %-10s %.2f ms, ratio %.2f\n", buttons[k].c_str(), t, t / empty);
    }
    return 0;
}
