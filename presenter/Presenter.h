// Presenter.h - shows the app's window in a browser and turns clicks and typing into touches.
#pragma once

#include "platform/json/DictFwd.h"
#include "platform/ui/Forward.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace presenter {

class ScreenEncoder;

/// One reply of the presenter's HTTP interface.
struct Reply {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
};

/// Stands in for the platform's drawing and touch handling. It serves the window as a
/// phone-sized page on 127.0.0.1 and the JSON protocol of PROTOCOL.md that the page, the
/// end-to-end tests and scripts drive it with. It adds no behaviour to any screen: every
/// action goes through the test driver, which lets a tap reach only what a finger could.
///
/// Threads: the HTTP server answers on its own threads, but everything that reads or changes
/// the window runs on the main thread, between turns of the main queue (run() serves the
/// requests there), with the queue settled before and after, so nothing is read half-changed.
/// A counter, the revision, goes up after every batch of main-queue work that changed what
/// the screen shows; GET /api/changes waits for it.
class Presenter {
public:
    struct Options {
        /// The port on 127.0.0.1; 0 takes any free port.
        int port = 8080;
        /// The page's files; empty: the source tree's presenter/static.
        std::string staticDirectory {};
        /// Where the Roboto faces are; empty: Debian's fonts-roboto folders.
        std::string fontDirectory {};
        /// The icon set's glyphs ("<style>/<glyph>.svg"); empty: the one install-deps installs.
        std::string iconDirectory {};
        /// The port of the investor server on this machine whose pages a web view may show
        /// through GET /api/webpage; 0: the port of the bundle's "HostURI".
        int pageServerPort = 0;
    };

    Presenter(ui::Window& window, Options options);
    explicit Presenter(ui::Window& window);
    ~Presenter();
    Presenter(Presenter const&) = delete;
    Presenter& operator=(Presenter const&) = delete;

    /// Binds the port and starts answering; false (with the reason in `error`) when it cannot.
    /// Main thread: it also starts watching the main queue's batches for changes.
    bool start(std::string* error = nullptr);
    /// The bound port (after start).
    int port() const;
    /// "http://127.0.0.1:<port>/"
    std::string address() const;
    /// Stops answering and waits for the server's threads.
    void stop();

    /// Runs the main queue with the real clock until quit(), serving the requests that wait
    /// for the main thread whenever the queue has nothing due.
    void run();
    /// Ends run(); safe from any thread.
    void quit();

    /// Answers one request of the protocol on the calling thread, which must be the main one:
    /// what the HTTP server does for each /api request. `query` holds the URL's query items.
    Reply handle(std::string const& method, std::string const& path, std::map<std::string, std::string> const& query,
        std::string const& body);

    /// The current revision.
    long revision() const;
    /// Main thread: reads the screen again and counts a change if it differs from the last one
    /// seen. It runs after each batch of the main queue; a batch that changed no view
    /// (ui::View::displayRevision) is not read again.
    void noteChanges();
    /// How many times the whole screen was read (tests and benchmarks).
    long encodings() const;

    /// For the descriptions of views the toolkit does not know (toasts, the drawer).
    ScreenEncoder& encoder();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}
