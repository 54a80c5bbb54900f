// main.cpp - plenwick-server: the stand-in investor server for the demo.
#include "server/Control.h"
#include "server/ServerSettings.h"
#include "server/StandInServer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

/// Kept between runs, so that the certificate the app pins stays the same; the app's bundle
/// settings list this folder among their resource folders.
static std::string defaultDataDir()
{
    // Two string literals joined at compile time, so `PW_RUN_DIR` has to be defined as a literal.
    return PW_RUN_DIR "/server";
}

int main(int argc, char** argv)
{
    server::StandInServer::Options options;
    // Empty means no "--port" was given, which keeps an explicit 0 apart from the default. The
    // default is read after the loop, so "--config" may stand anywhere among the arguments.
    std::optional<int> port;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        // Takes the next argument and moves `i` past it, so the loop does not read the value as an
        // option.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", argument.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (argument == "--port")
            port = std::atoi(value().c_str());
        else if (argument == "--data-dir")
            options.dataDir = value();
        else if (argument == "--config")
            options.configPath = value();
        else if (argument == "--http")
            options.https = false;
        else if (argument == "--verbose")
            options.printRequests = true;
        else {
            std::fprintf(stderr,
                "usage: %s [--port N] [--data-dir DIR] [--config FILE] [--http] [--verbose]\n"
                "  --port N        listen on N (0: any free port); default: the port of HostURI\n"
                "  --data-dir DIR  where the certificate is kept; default: run/server in the source tree\n"
                "  --config FILE   the app's bundle settings (base paths, client credential)\n"
                "  --http          plain HTTP instead of HTTPS\n"
                "  --verbose       print the method and path of every request\n",
                argv[0]);
            // "--help" has no branch of its own: it prints the usage like an unknown option, but
            // exits with 0 instead of 2.
            return argument == "--help" ? 0 : 2;
        }
    }

    // The port the app's settings name, unless told otherwise.
    options.port = port.value_or(server::ServerSettings::load(options.configPath).port);
    if (options.dataDir.empty())
        options.dataDir = defaultDataDir();

    // Blocked before the server starts, because threads inherit the mask of the thread that
    // creates them. A signal that comes during start-up stays pending until `sigwait` takes it.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // Lets the server be built inside the `try` and still live after it.
    std::optional<server::StandInServer> running;
    try {
        running.emplace(options);
        running->start();
    } catch (std::exception const& error) {
        std::fprintf(stderr, "plenwick-server: %s\n", error.what());
        return 1;
    }
    auto& server = *running;
    std::printf("plenwick-server listening on %s\n", server.baseUrl().c_str());
    std::printf("demo OTP: %s\n", server.control().demoOtp().c_str());
    if (options.https)
        std::printf("certificate to pin (DER): %s\n", server.certificateDerPath().c_str());
    // Output to a pipe or file is buffered, and the process now waits: without the flush a script
    // reading these lines would see nothing.
    std::fflush(stdout);

    int received = 0;
    // Waiting here lets `stop` run as ordinary code on the main thread, free of a signal handler's
    // limits.
    sigwait(&signals, &received);
    server.stop();
    return 0;
}
