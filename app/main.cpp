// main.cpp - plenwick-investors: the app, shown in a browser by the web presenter.
#include "app/AppDelegate.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/crypto/Library.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/store/Bundle.h"
#include "platform/ui/Image.h"
#include "platform/store/UserDefaults.h"
#include "platform/ui/Application.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "presenter/Presenter.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

namespace {

// Goes to stderr in both cases; the caller picks the exit code, 0 for `--help` and 2 for a wrong
// argument.
void usage(char const* program)
{
    std::fprintf(stderr,
        "usage: %s [--config FILE] [--data-dir DIR] [--port N] [--screen WxH]\n"
        "  --config FILE   the bundle settings (protocol, host, base paths, certificate...);\n"
        "                  default: $PLENWICK_CONFIG or config/bundle.json of the source tree\n"
        "  --data-dir DIR  where the settings store lives; default: $XDG_DATA_HOME/plenwick\n"
        "  --port N        the presenter's port on 127.0.0.1 (0: any free port); default 8080\n"
        "  --screen WxH    the phone's screen in points; default 375x812\n",
        program);
}

// Should the delegate make no window, the Main storyboard's first screen (or an empty one) in a
// window of our own, so that the presenter still has something to show.
std::shared_ptr<ui::Window> fallbackWindow()
{
    auto window = std::make_shared<ui::Window>(ui::Window::mainScreenBounds());
    // Stays null when the storyboard is not found or yields no first screen; an empty controller
    // then takes its place.
    std::shared_ptr<ui::ViewController> first;
    if (auto* board = ui::Storyboard::named(std::string(plenwick::storyboardName(plenwick::AppStoryboard::main))))
        first = board->instantiateInitialViewController();
    window->setRootViewController(first ? first : std::make_shared<ui::ViewController>());
    window->makeKeyAndVisible();
    return window;
}

}

int main(int argc, char** argv)
{
    crypto::prepareLibrary();
    std::string config;
    std::string dataDirectory;
    int port = 8080;
    // Every option but help comes as a name and a value, so a pass uses up two arguments: for
    // `--port 9000` the name is read at `i` and the value at `++i`. A repeated option overrides
    // the earlier one.
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            usage(argv[0]);
            return 0;
        }
        // Catches an option with no value after it as well as an unknown name, so `argv[++i]`
        // below stays in range.
        if (i + 1 >= argc
            || (argument != "--config" && argument != "--data-dir" && argument != "--port" && argument != "--screen")) {
            usage(argv[0]);
            return 2;
        }
        std::string value = argv[++i];
        if (argument == "--config")
            config = value;
        else if (argument == "--data-dir")
            dataDirectory = value;
        else if (argument == "--screen") {
            int width = 0;
            int height = 0;
            // Both numbers must be read: `390x844` gives two, `390` only one and is refused. The
            // limits themselves, 200 to 2000 by 400 to 4000, are accepted.
            if (std::sscanf(value.c_str(), "%dx%d", &width, &height) != 2 || width < 200 || height < 400 || width > 2000
                || height > 4000) {
                usage(argv[0]);
                return 2;
            }
            // Set while the arguments are read, well before launch, so that windows made from
            // `mainScreenBounds` get this size.
            ui::Window::setMainScreenSize({ static_cast<double>(width), static_cast<double>(height) });
        } else
            port = std::atoi(value.c_str());
    }
    if (port < 0 || port > 65535) {
        std::fprintf(stderr, "plenwick-investors: no such port\n");
        return 2;
    }
    // Settings named on the command line must load or the program ends. This comes before the
    // storyboards and asset folders below, which are set up with the bundle in place.
    if (!config.empty() && !store::Bundle::loadMain(config)) {
        std::fprintf(stderr, "plenwick-investors: cannot read the settings in %s\n", config.c_str());
        return 2;
    }
    if (!dataDirectory.empty())
        store::UserDefaults::setDataDirectory(dataDirectory);

    // Ctrl-C and SIGTERM end the main loop; the other threads (HTTP) never see the signals.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Must come before the threads started below: a new thread inherits this mask, and `sigwait`
    // needs the signals blocked.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    auto& queue = dispatch::MainQueue::main();
    queue.adoptCurrentThread();
    plenwick::registerAllStoryboards();
    // The bundle's pictures are the asset catalogue that named images come from.
    for (auto const& folder : store::Bundle::main().resourceDirectories())
        ui::Image::registerAssetDirectory(folder);

    auto& application = ui::Application::shared();
    auto delegate = std::make_shared<plenwick::AppDelegate>();
    application.setDelegate(delegate);
    application.launch();
    // Declared before the presenter, so it is destroyed after it; the presenter works on a
    // reference to the window.
    std::shared_ptr<ui::Window> ownWindow;
    // The delegate's own window comes first, then the application's key window, and the fallback
    // only if there is neither.
    ui::Window* window = delegate->window ? delegate->window.get() : application.keyWindow();
    if (!window) {
        ownWindow = fallbackWindow();
        window = ownWindow.get();
    }
    // Lets work queued during launch finish before the presenter starts.
    queue.runUntilIdle();

    presenter::Presenter presenter(*window, { .port = port });
    std::string error;
    if (!presenter.start(&error)) {
        std::fprintf(stderr, "plenwick-investors: %s\n", error.c_str());
        return 1;
    }
    std::printf("plenwick-investors: open %s\n", presenter.address().c_str());
    // Output to a pipe is held in a buffer, so without the flush a script waiting for the address
    // might not see it while the app runs.
    std::fflush(stdout);

    // Receives the signal as an ordinary return from `sigwait`, so `quit` is called from a normal
    // thread and not from within a signal handler, where few calls are allowed.
    std::thread watcher([&presenter, signals] {
        int received = 0;
        sigwait(&signals, &received);
        presenter.quit();
    });
    presenter.run();
    presenter.stop();
    application.terminate();
    // The watcher waits for a signal that may never come once the loop ended otherwise.
    watcher.detach();
    return 0;
}
