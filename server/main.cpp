// main.cpp - plenwick-server: the stand-in investor server for the demo.
#include "server/Control.h"
#include "server/StandInServer.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    server::StandInServer::Options options;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", argument.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (argument == "--port")
            options.port = std::stoi(value());
        else if (argument == "--data-dir")
            options.dataDir = value();
        else if (argument == "--config")
            options.configPath = value();
        else if (argument == "--http")
            options.https = false;
        else if (argument == "--verbose")
            options.printRequests = true;
        else {
            std::fprintf(stderr, "usage: %s [--port N] [--data-dir DIR] [--config FILE] [--http] [--verbose]\n", argv[0]);
            return argument == "--help" ? 0 : 2;
        }
    }

    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    server::StandInServer server(options);
    server.start();
    std::printf("plenwick-server listening on %s\n", server.baseUrl().c_str());
    std::printf("demo OTP: %s\n", server.control().demoOtp().c_str());
    if (options.https)
        std::printf("certificate to pin (DER): %s\n", server.certificateDerPath().c_str());
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
    server.stop();
    return 0;
}
