// FixtureApp.cpp - the presenter over the fixture screen, for the browser and protocol tests.
#include "platform/dispatch/MainQueue.h"
#include "platform/ui/Window.h"
#include "presenter/Presenter.h"
#include "tests/unit/presenter/FixtureScene.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
    int port = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--port")
            port = std::atoi(argv[i + 1]);
    }
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    dispatch::MainQueue::main().adoptCurrentThread();
    auto window = presenter::testing::makeFixtureWindow();
    presenter::Presenter presenter(*window, { .port = port });
    std::string error;
    if (!presenter.start(&error)) {
        std::fprintf(stderr, "presenter-fixture-app: %s\n", error.c_str());
        return 1;
    }
    std::printf("presenter-fixture-app: open %s\n", presenter.address().c_str());
    std::fflush(stdout);
    std::thread watcher([&presenter, signals] {
        int received = 0;
        sigwait(&signals, &received);
        presenter.quit();
    });
    presenter.run();
    presenter.stop();
    watcher.detach();
    return 0;
}
