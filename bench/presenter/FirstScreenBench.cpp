// How soon the app shows its first screen: from starting the process to the presenter's first
// answer to GET /api/screen, with the stand-in server already running; and the app's peak
// memory at that moment.
#include "platform/json/Dict.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A child process and the read end of its standard output. There is no destructor, so whoever
// holds one must pass it to `stop`; the default values stand for no process and no stream.
struct Process {
    pid_t pid = -1;
    FILE* output = nullptr;
};

// Starts `arguments[0]` as a path, without a PATH search, and returns at once with the child's
// output open for reading. A failed spawn gives pid -1, and the stream then ends without a line.
Process spawnWithOutput(std::vector<std::string> arguments)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    // posix_spawn finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    Process process;
    if (posix_spawn(&process.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        process.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go: while it stayed open, a reader in `awaitLine`
    // would never see end of file after the child exits.
    close(pipeEnds[1]);
    process.output = fdopen(pipeEnds[0], "r");
    return process;
}

// The first line of output matching `pattern`, its first group.
std::optional<std::string> awaitLine(Process const& process, std::regex const& pattern)
{
    // A line longer than 511 characters arrives in pieces, and the pattern is tried on each piece
    // alone. `fgets` waits for output, so the loop ends on a match or when the stream ends.
    char line[512];
    while (process.output && std::fgets(line, sizeof line, process.output)) {
        std::cmatch match;
        if (std::regex_search(line, match, pattern))
            return match[1].str();
    }
    return std::nullopt;
}

void stop(Process& process)
{
    // The check matters because `kill` with pid -1 signals every process the user may signal.
    // Waiting reaps the child, and the pipe is closed only after that, so output written during
    // shutdown still has a reader.
    if (process.pid > 0) {
        kill(process.pid, SIGTERM);
        waitpid(process.pid, nullptr, 0);
    }
    if (process.output)
        std::fclose(process.output);
    // Back to the default values, so a second `stop` does nothing.
    process = {};
}

// The peak resident set of a process, in MiB (VmHWM).
double peakMegabytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // The number follows the six characters of the label, in kB. `stod` skips the blanks
        // before it and stops at the unit, so "VmHWM: 20480 kB" gives 20480 / 1024 = 20.
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

// The stand-in server, started once for every run, and the app's settings pointed at it.
struct Server {
    fs::path folder;
    Process process;
    fs::path config;

    Server()
    {
        // The process id in the name keeps benchmark processes running side by side out of each
        // other's files.
        folder = fs::temp_directory_path() / ("pw-bench-presenter-" + std::to_string(getpid()));
        fs::create_directories(folder / "server");
        process = spawnWithOutput({ PW_SERVER_BINARY, "--port", "0", "--data-dir", (folder / "server").string() });
        // The port is taken from the server's own output, and waiting for that line also holds
        // back the steps below until the server reports that it is listening.
        auto address = awaitLine(process, std::regex("listening on https://[^:]+:(\\d+)"));
        auto bundle = dict::parse([] {
            std::ifstream file(PW_SOURCE_DIR "/config/bundle.json");
            return std::string(std::istreambuf_iterator<char>(file), {});
        }()).value_or(Dict::object());
        // 8443 is used only when the output ended without the expected line.
        std::string port = address.value_or("8443");
        bundle["HostURI"] = "localhost:" + port;
        bundle["RealtimeDatabaseURL"] = "https://localhost:" + port + "/realtime/root";
        // The pinned certificate alone among the app's resources, not the server's key beside it.
        fs::create_directories(folder / "certificate");
        for (auto const& entry : fs::directory_iterator(folder / "server")) {
            if (entry.path().extension() == ".cer")
                fs::copy_file(entry.path(), folder / "certificate" / entry.path().filename(), fs::copy_options::overwrite_existing);
        }
        bundle["ResourceDirectories"] = Dict::array({ PW_SOURCE_DIR "/config/resources", (folder / "certificate").string() });
        config = folder / "bundle.json";
        std::ofstream(config) << bundle.dump(2);
        fs::copy_file(PW_SOURCE_DIR "/config/Localizable.json", folder / "Localizable.json", fs::copy_options::overwrite_existing);
    }
    ~Server()
    {
        // The server is stopped before its folder is removed. The error_code overload keeps a
        // failed removal from throwing out of the destructor.
        stop(process);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

void BM_ProcessStartToFirstScreen(benchmark::State& state)
{
    // Static, so the server starts on the first call, before any timing, and is reused if the
    // library calls this function again.
    static Server server;
    double peak = 0;
    double slowest = 0;
    int run = 0;
    for (auto _ : state) {
        // Each iteration of a call gets its own data folder, app-0, app-1 and so on, so a start
        // does not find what the previous one stored.
        auto data = server.folder / ("app-" + std::to_string(run++));
        auto started = Clock::now();
        Process app = spawnWithOutput({ PW_APP_BINARY, "--port", "0", "--config", server.config.string(), "--data-dir", data.string() });
        auto port = awaitLine(app, std::regex("open http://127\\.0\\.0\\.1:(\\d+)/"));
        bool served = false;
        if (port) {
            httplib::Client client("127.0.0.1", std::stoi(*port));
            // Up to 500 tries with a pause of at least 1 ms after each failed one. A refused
            // connection, another status or a body without "layers" counts as not yet served.
            for (int attempt = 0; attempt < 500 && !served; ++attempt) {
                auto reply = client.Get("/api/screen");
                served = reply && reply->status == 200 && reply->body.find("\"layers\"") != std::string::npos;
                if (!served)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        // The clock is read before the memory lookup and the shutdown, so neither is part of the
        // measured time.
        double elapsed = std::chrono::duration<double>(Clock::now() - started).count();
        state.SetIterationTime(elapsed);
        slowest = std::max(slowest, elapsed);
        // This must come before `stop`, since the process's /proc entry disappears once it has
        // been reaped.
        peak = std::max(peak, peakMegabytes(app.pid));
        stop(app);
        if (!served) {
            state.SkipWithError("the app served no screen");
            // SkipWithError only marks the run as failed; leaving the loop is up to the code. The
            // app has already been stopped by then.
            break;
        }
    }
    state.counters["peak_MiB"] = peak;
    state.counters["slowest_ms"] = slowest * 1000;
}
// Manual time makes the library use the value from SetIterationTime. The count is fixed at 20
// process starts, and the two counters report the worst of them, not the mean.
BENCHMARK(BM_ProcessStartToFirstScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}
