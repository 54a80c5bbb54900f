#include "presenter/Presenter.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/json/Dict.h"
#include "platform/store/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Testing.h"
#include "platform/ui/View.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "presenter/ActionRunner.h"
#include "presenter/ClickTiming.h"
#include "presenter/Glyphs.h"
#include "presenter/LoopbackServer.h"
#include "presenter/ScreenEncoder.h"
#include "presenter/ViewIds.h"
#include "presenter/WebPages.h"
#include "tools/httpstream/HttpClient.h"


#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <regex>
#include <sstream>
#include <thread>

namespace presenter {

namespace {

constexpr auto mainThreadTimeout = std::chrono::seconds(20);
constexpr int defaultChangeWaitSeconds = 25;
// Long polls wait on threads of their own; past this many, more are turned away at once, so
// that they never take the threads that answer actions.
constexpr int maximumWaitingPolls = 8;
// A batch whose views did not change is not read again, except after this long: a change no
// setter saw (a public member set directly) shows within it.
constexpr auto fullReadInterval = std::chrono::seconds(1);
// Scripts run and forms are sent (the capture script reports them), but in no origin of ours.
constexpr char const* webPagePolicy = "sandbox allow-scripts allow-forms; frame-ancestors 'self'";

Reply jsonReply(int status, Dict const& body) { return { status, "application/json", body.dump() }; }

Reply errorReply(int status, std::string const& message) { return jsonReply(status, { { "ok", false }, { "message", message } }); }

std::string contentTypeOf(std::filesystem::path const& path)
{
    auto extension = path.extension().string();
    if (extension == ".html")
        return "text/html; charset=utf-8";
    if (extension == ".css")
        return "text/css; charset=utf-8";
    if (extension == ".js")
        return "text/javascript; charset=utf-8";
    if (extension == ".ttf")
        return "font/ttf";
    if (extension == ".png")
        return "image/png";
    if (extension == ".jpg" || extension == ".jpeg")
        return "image/jpeg";
    if (extension == ".svg")
        return "image/svg+xml";
    if (extension == ".md")
        return "text/markdown; charset=utf-8";
    return "application/octet-stream";
}

std::optional<std::string> readFile(std::filesystem::path const& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

// A file name the page may ask for: letters, digits, dots, dashes and underscores, no "..".
bool isPlainFileName(std::string const& name)
{
    if (name.empty() || name.find("..") != std::string::npos)
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_'; });
}

std::vector<std::string> fontDirectories(std::string const& configured)
{
    if (!configured.empty())
        return { configured };
    return {
        "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF",
        "/usr/share/fonts/truetype/roboto/hinted",
        "/usr/share/fonts/truetype/roboto/unhinted",
        "/usr/share/fonts/truetype/roboto",
    };
}

// The parts of an http(s) URL of this machine; nothing for another host or a port out of range.
struct Address {
    std::string scheme;
    std::string host;
    int port = 0;
    std::string pathAndQuery = "/";
};

std::optional<Address> loopbackAddress(std::string const& url)
{
    static std::regex const pattern(R"(^(https?)://([^/:?#]+)(?::(\d{1,5}))?([^#]*))", std::regex::icase);
    std::smatch match;
    if (!std::regex_search(url, match, pattern))
        return std::nullopt;
    Address address { match[1].str(), match[2].str(), 0, match[4].str().empty() ? "/" : match[4].str() };
    std::transform(address.scheme.begin(), address.scheme.end(), address.scheme.begin(), ::tolower);
    if (address.host != "localhost" && address.host != "127.0.0.1")
        return std::nullopt;
    // At most five digits: no overflow; zero and values above 65535 are no port.
    address.port = match[3].matched ? std::stoi(match[3].str()) : (address.scheme == "https" ? 443 : 80);
    if (address.port < 1 || address.port > 65535)
        return std::nullopt;
    return address;
}

/// The bytes a web view was given with their MIME type (a report, say), served as they are.
std::optional<Reply> shownWebData(ui::WebView const& web)
{
    auto const* shown = web.shownData();
    if (!shown)
        return std::nullopt;
    std::string type = shown->mimeType.empty() ? "application/octet-stream" : shown->mimeType;
    if (!shown->textEncodingName.empty())
        type += "; charset=" + shown->textEncodingName;
    return Reply { 200, std::move(type), *shown->data };
}

bool equalsIgnoringCase(std::string const& a, std::string const& b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y)); });
}

// Headers that carry the investor's credentials: a page the presenter fetches goes without them.
bool isCredentialHeader(std::string const& name)
{
    return equalsIgnoringCase(name, "Authorization") || equalsIgnoringCase(name, "Proxy-Authorization")
        || equalsIgnoringCase(name, "Cookie");
}

// The port of the investor server in the bundle's settings ("HostURI": "localhost:8443").
int configuredServerPort()
{
    auto host = store::Bundle::main().string("HostURI").value_or("");
    auto protocol = store::Bundle::main().string("Protocol").value_or("https");
    auto address = loopbackAddress(protocol + "://" + host + "/");
    return address ? address->port : 0;
}

// The page a web view shows, when it comes from the investor server on this machine (the
// stand-in server of the demo): fetched as the web view would (method, body and headers, less
// any credential), so that the browser can show it without trusting the server's own
// certificate. Other addresses, and other ports of this machine, are left to the browser.
Reply fetchLoopbackPage(std::string const& described, int allowedPort, std::string const& captureScript)
{
    auto request = dict::parse(described).value_or(Dict::object());
    auto url = dict::string(request, "url").value_or("");
    auto address = loopbackAddress(url);
    if (!address || address->port != allowedPort)
        return errorReply(404, "only pages of the investor server on this machine are fetched");
    httpstream::HttpRequest fetch;
    fetch.url = address->scheme + "://" + address->host + ":" + std::to_string(address->port) + address->pathAndQuery;
    // The stand-in server's certificate is made on its first start; on loopback the pinning is
    // the app's concern, not the drawing's. No credential goes out on this connection.
    fetch.verifyCertificate = false;
    fetch.connectTimeout = std::chrono::seconds(5);
    fetch.readTimeout = std::chrono::seconds(15);
    std::string contentType = "application/x-www-form-urlencoded";
    Dict const given = dict::object(request, "headers");
    for (auto const& [name, value] : given.items()) {
        if (!value.is_string() || isCredentialHeader(name))
            continue;
        if (equalsIgnoringCase(name, "Content-Type"))
            contentType = value.get<std::string>();
        else
            fetch.headers.add(name, value.get<std::string>());
    }
    fetch.method = dict::string(request, "method").value_or("GET") == "POST" ? "POST" : "GET";
    if (fetch.method == "POST") {
        fetch.headers.add("Content-Type", contentType);
        fetch.body = dict::string(request, "body").value_or("");
    }
    auto result = httpstream::HttpClient().send(fetch);
    if (!result)
        return { 502, "text/html; charset=utf-8", "<p>The page could not be loaded.</p>" };
    std::string page = result->body;
    std::string type = result->headers.value("Content-Type");
    // Relative links and forms resolve against the page's own address.
    if (type.empty() || type.find("html") != std::string::npos)
        page = framedPage(std::move(page), url, captureScript);
    return { result->status, type.empty() ? "text/html; charset=utf-8" : type, std::move(page) };
}

// The media type of a Content-Type value, lower case, without parameters.
std::string mediaType(std::string const& contentType)
{
    std::string type = contentType.substr(0, contentType.find(';'));
    type.erase(0, type.find_first_not_of(" \t"));
    type.erase(type.find_last_not_of(" \t") + 1);
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    return type;
}

std::string statusName(ActionRunner::Status status)
{
    switch (status) {
    case ActionRunner::Status::Done:
        return "done";
    case ActionRunner::Status::Refused:
        return "refused";
    case ActionRunner::Status::NoSuchView:
        return "noSuchView";
    case ActionRunner::Status::Invalid:
        return "invalid";
    }
    return "invalid";
}

}

struct Presenter::Impl {
    struct Job {
        std::function<Reply()> work;
        std::promise<Reply> done;
    };

    Impl(ui::Window& window, Options options)
        : window(window)
        , options(std::move(options))
        , driver(window)
        , encoder(driver, ids)
        , runner(driver, ids)
        , glyphs(this->options.iconDirectory.empty() ? PW_PRESENTER_ICON_DIR : this->options.iconDirectory)
    {
        if (this->options.staticDirectory.empty())
            this->options.staticDirectory = PW_PRESENTER_STATIC_DIR;
        captureScript = readFile(std::filesystem::path(this->options.staticDirectory) / "webframe.js").value_or("");
    }

    ui::Window& window;
    Options options;
    ViewIds ids;
    ui::testing::Driver driver;
    ScreenEncoder encoder;
    ActionRunner runner;
    // Put into every page a web view shows (webframe.js).
    std::string captureScript;
    Glyphs glyphs; // main thread only

    // Main thread only.
    // The screen as last read; recent drawings share it.
    std::shared_ptr<Dict const> screen = std::make_shared<Dict const>();
    std::string lastDump;
    int batchHook = 0;
    unsigned long long readAtViewRevision = 0;
    std::optional<dispatch::Time> readAt;
    long encodings = 0;
    int serverPort = 0; // of the investor server whose pages web views may show
    // How long the request being handled waited for the main thread: a click's times count
    // from when it was sent.
    std::chrono::steady_clock::duration waitedForMain {};
    // Recent revisions, oldest first: the screen changes each had seen when it was read (tells
    // whether the screen a click was aimed at came before a change), when it was read, and, for
    // the newest few, the screen itself (its size as sent), where a click's point is looked up.
    struct Drawing {
        long revision = 0;
        unsigned long changesSeen = 0;
        dispatch::Time readAt {};
        std::shared_ptr<Dict const> screen;
        std::size_t bytes = 0;
    };
    std::deque<Drawing> drawings;

    // Shared with the server's threads.
    mutable std::mutex mutex;
    std::condition_variable changed;
    long revision = 0;
    std::deque<std::shared_ptr<Job>> jobs;
    std::atomic<bool> quitting = false;
    std::atomic<bool> stopping = false;
    std::atomic<int> waitingPolls = 0;

    std::unique_ptr<LoopbackServer> server;
    std::thread serverThread;
    int port = 0;

    Reply onMain(std::function<Reply()> work);
    void serviceJobs();
    void route(HttpRequest const& request, HttpResponse& response, Presenter& presenter);
    Reply waitForChange(long since, int seconds);
    std::optional<Reply> staticFile(std::string const& path) const;
    std::optional<Reply> refusal(HttpRequest const& request) const;
    bool readScreen(bool force);
    unsigned long changesSeenBy(long aimedRevision) const;
    bool landedOnAnotherControl(ClickTimes const& times, dispatch::Time sent) const;
    std::optional<std::string> rowNowUnder(ClickTimes const& times) const;
};

Presenter::Presenter(ui::Window& window, Options options)
    : impl_(std::make_unique<Impl>(window, std::move(options)))
{
}

Presenter::Presenter(ui::Window& window)
    : Presenter(window, Options {})
{
}

Presenter::~Presenter()
{
    stop();
    if (impl_->batchHook)
        dispatch::MainQueue::main().removeBatchHook(impl_->batchHook);
}

ScreenEncoder& Presenter::encoder() { return impl_->encoder; }

long Presenter::revision() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->revision;
}

int Presenter::port() const { return impl_->port; }

std::string Presenter::address() const { return "http://127.0.0.1:" + std::to_string(impl_->port) + "/"; }

void Presenter::noteChanges() { impl_->readScreen(/*force=*/false); }

long Presenter::encodings() const { return impl_->encodings; }

// Reads the window again, unless nothing in it changed since the last reading (and that was
// recent): returns whether the revision went up.
bool Presenter::Impl::readScreen(bool force)
{
    // The toolkit's own pass may not have run yet in this batch: the screen is read laid out.
    ui::View::runLayoutPass();
    auto now = dispatch::MainQueue::main().now();
    bool recent = readAt && now >= *readAt && now - *readAt < fullReadInterval;
    if (!force && recent && ui::View::displayRevision() == readAtViewRevision)
        return false;
    ids.prune();
    Dict encoded = encoder.encode();
    ++encodings;
    // Reading asks tables for their visible cells, which counts as a change: it is not one.
    readAtViewRevision = ui::View::displayRevision();
    readAt = now;
    std::string dump = encoded.dump();
    auto change = window.lastScreenChange();
    if (dump == lastDump && !lastDump.empty()) {
        // A change that shows nothing new (a page gone and back in one turn): the screen shown
        // has seen it, so a click aimed at it is aimed after the change.
        if (!drawings.empty())
            drawings.back().changesSeen = change ? change->serial : 0;
        return false;
    }
    lastDump = std::move(dump);
    screen = std::make_shared<Dict const>(std::move(encoded));
    long newRevision = 0;
    {
        std::lock_guard lock(mutex);
        newRevision = ++revision;
    }
    drawings.push_back({ newRevision, change ? change->serial : 0, now, screen, lastDump.size() });
    // Enough for any click still in flight; an older aim counts as seen before every change.
    constexpr std::size_t revisionsKept = 256;
    if (drawings.size() > revisionsKept)
        drawings.pop_front();
    // The newest few screens, within a bound of memory, whatever they hold.
    constexpr std::size_t screensKept = 32;
    constexpr std::size_t screensBytes = 2 << 20;
    std::size_t count = 0;
    std::size_t bytes = 0;
    for (auto drawing = drawings.rbegin(); drawing != drawings.rend() && drawing->screen; ++drawing) {
        bytes += drawing->bytes;
        if (++count > screensKept || (count > 1 && bytes > screensBytes))
            drawing->screen.reset();
    }
    changed.notify_all();
    return true;
}

unsigned long Presenter::Impl::changesSeenBy(long aimedRevision) const
{
    auto seen = std::ranges::find(drawings, aimedRevision, &Drawing::revision);
    return seen == drawings.end() ? 0 : seen->changesSeen;
}

bool Presenter::Impl::landedOnAnotherControl(ClickTimes const& times, dispatch::Time sent) const
{
    if (drawings.empty() || !drawings.back().screen)
        return false;
    // The drawing that replaced the aimed one; for one no longer kept, the oldest kept, which
    // came no sooner: its window closes no sooner.
    auto next = std::ranges::find_if(drawings, [&](Drawing const& drawing) { return drawing.revision > times.aimedRevision; });
    if (next == drawings.end())
        return false;
    auto aimed = next == drawings.begin() ? drawings.end() : std::prev(next);
    bool kept = aimed != drawings.end() && aimed->revision == times.aimedRevision;
    return presenter::landedOnAnotherControl(times, sent, next->readAt, kept ? aimed->screen.get() : nullptr, *drawings.back().screen);
}

std::optional<std::string> Presenter::Impl::rowNowUnder(ClickTimes const& times) const
{
    // A press aimed at the drawing now shown names what it pressed.
    if (drawings.empty() || !drawings.back().screen || drawings.back().revision == times.aimedRevision)
        return std::nullopt;
    auto aimed = std::ranges::find(drawings, times.aimedRevision, &Drawing::revision);
    if (aimed == drawings.end() || !aimed->screen)
        return std::nullopt;
    return presenter::rowNowUnder(times, *aimed->screen, *drawings.back().screen);
}

bool Presenter::start(std::string* error)
{
    auto& queue = dispatch::MainQueue::main();
    if (!impl_->batchHook)
        impl_->batchHook = queue.addBatchHook([this] { noteChanges(); });
    impl_->readScreen(/*force=*/true);

    impl_->serverPort = impl_->options.pageServerPort > 0 ? impl_->options.pageServerPort : configuredServerPort();
    auto server = std::make_unique<LoopbackServer>([this](HttpRequest const& request, HttpResponse& response) {
        impl_->route(request, response, *this);
    });
    int bound = server->bind(impl_->options.port);
    if (bound <= 0) {
        if (error)
            *error = "cannot listen on 127.0.0.1:" + std::to_string(impl_->options.port);
        return false;
    }
    impl_->port = bound;
    impl_->stopping = false;
    impl_->server = std::move(server);
    impl_->serverThread = std::thread([server = impl_->server.get()] { server->listen(); });
    return true;
}

void Presenter::stop()
{
    if (!impl_->server)
        return;
    impl_->stopping = true;
    impl_->changed.notify_all();
    impl_->server->stop();
    if (impl_->serverThread.joinable())
        impl_->serverThread.join();
    impl_->server.reset();
}

void Presenter::run()
{
    auto& queue = dispatch::MainQueue::main();
    impl_->quitting = false;
    while (!impl_->quitting) {
        impl_->serviceJobs();
        if (impl_->quitting)
            break;
        // Returns when a request asks for the main thread (or on quit), once nothing is due.
        queue.run();
    }
    // Requests still waiting get an answer rather than a hang.
    std::deque<std::shared_ptr<Impl::Job>> left;
    {
        std::lock_guard lock(impl_->mutex);
        left.swap(impl_->jobs);
    }
    for (auto& job : left)
        job->done.set_value(errorReply(503, "the app is quitting"));
}

void Presenter::quit()
{
    impl_->quitting = true;
    // Posted rather than called: stop() before run() resets its flag would be lost.
    dispatch::MainQueue::main().post([] { dispatch::MainQueue::main().stop(); });
}

Reply Presenter::Impl::onMain(std::function<Reply()> work)
{
    if (dispatch::MainQueue::main().isMainThread())
        return work();
    if (quitting || stopping)
        return errorReply(503, "the app is quitting");
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    auto future = job->done.get_future();
    {
        std::lock_guard lock(mutex);
        jobs.push_back(job);
    }
    // Wakes the main loop: run() returns once the queue has nothing due, and serves the job.
    dispatch::MainQueue::main().post([] { dispatch::MainQueue::main().stop(); });
    if (future.wait_for(mainThreadTimeout) != std::future_status::ready)
        return errorReply(503, "the app's main thread did not answer in time");
    return future.get();
}

void Presenter::Impl::serviceJobs()
{
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::lock_guard lock(mutex);
            if (jobs.empty())
                return;
            job = jobs.front();
            jobs.pop_front();
        }
        driver.settle();
        Reply reply;
        try {
            reply = job->work();
        } catch (std::exception const& error) {
            reply = errorReply(500, error.what());
        }
        job->done.set_value(std::move(reply));
    }
}

Reply Presenter::Impl::waitForChange(long since, int seconds)
{
    int waiting = ++waitingPolls;
    struct Leave {
        std::atomic<int>& count;
        ~Leave() { --count; }
    } leave { waitingPolls };
    if (waiting > maximumWaitingPolls)
        return errorReply(503, "too many requests wait for changes; ask again in a second");
    std::unique_lock lock(mutex);
    changed.wait_for(lock, std::chrono::seconds(seconds), [&] { return revision > since || stopping || quitting; });
    return jsonReply(200, { { "revision", revision } });
}

std::optional<Reply> Presenter::Impl::staticFile(std::string const& path) const
{
    std::filesystem::path file;
    if (path == "/" || path == "/index.html") {
        file = std::filesystem::path(options.staticDirectory) / "index.html";
    } else if (path.rfind("/static/", 0) == 0 && isPlainFileName(path.substr(8))) {
        file = std::filesystem::path(options.staticDirectory) / path.substr(8);
    } else if (path.rfind("/fonts/", 0) == 0 && isPlainFileName(path.substr(7))) {
        for (auto const& directory : fontDirectories(options.fontDirectory)) {
            auto candidate = std::filesystem::path(directory) / path.substr(7);
            if (std::filesystem::is_regular_file(candidate)) {
                file = candidate;
                break;
            }
        }
        if (file.empty())
            return Reply { 404, "text/plain", "no such font" };
    } else {
        return std::nullopt;
    }
    auto contents = readFile(file);
    if (!contents)
        return Reply { 404, "text/plain", "not found" };
    return Reply { 200, contentTypeOf(file), std::move(*contents) };
}

std::optional<Reply> Presenter::Impl::refusal(HttpRequest const& request) const
{
    // Only pages of this address may drive the app: a name that merely resolves to loopback
    // (DNS rebinding) is turned away, and so is a request another site's page sent (the
    // browser names that page's origin), since a page may post anywhere.
    std::string suffix = ":" + std::to_string(port);
    std::string host = request.header("Host");
    if (host != "127.0.0.1" + suffix && host != "localhost" + suffix)
        return Reply { 403, "text/plain", "forbidden host" };
    bool isApi = request.path.rfind("/api/", 0) == 0;
    if (request.hasHeader("Origin")) {
        std::string origin = request.header("Origin");
        if (origin != "http://127.0.0.1" + suffix && origin != "http://localhost" + suffix)
            return Reply { 403, "text/plain", "forbidden origin" };
    }
    if (request.hasHeader("Sec-Fetch-Site")) {
        std::string site = request.header("Sec-Fetch-Site");
        // A person may open the page from a link elsewhere; nothing else may come from there.
        bool openedAsPage = !isApi && request.method == "GET" && request.header("Sec-Fetch-Mode") == "navigate"
            && request.header("Sec-Fetch-Dest") == "document";
        if (site != "same-origin" && site != "none" && !openedAsPage)
            return Reply { 403, "text/plain", "forbidden cross-site request" };
    }
    // A form of another site can post text/plain without asking first; JSON it cannot.
    if (request.method == "POST" && mediaType(request.header("Content-Type")) != "application/json")
        return errorReply(415, "the body must be sent as application/json");
    return std::nullopt;
}

void Presenter::Impl::route(HttpRequest const& request, HttpResponse& response, Presenter& presenter)
{
    if (auto refused = refusal(request)) {
        response.status = refused->status;
        response.setContent(refused->body, refused->contentType);
        return;
    }
    Reply reply;
    if (request.path.rfind("/api/", 0) != 0) {
        auto file = request.method == "GET" ? staticFile(request.path) : std::nullopt;
        reply = file ? *file : Reply { 404, "text/plain", "not found" };
    } else if (request.method == "GET" && request.path == "/api/changes") {
        long since = -1;
        int seconds = defaultChangeWaitSeconds;
        try {
            if (request.hasParam("since"))
                since = std::stol(request.param("since"));
            if (request.hasParam("timeout"))
                seconds = std::clamp(std::stoi(request.param("timeout")), 0, 60);
        } catch (std::exception const&) {
            reply = errorReply(400, "since and timeout are whole numbers");
        }
        if (reply.body.empty())
            reply = waitForChange(since, seconds);
    } else {
        std::map<std::string, std::string> query;
        for (auto const& [key, value] : request.params)
            query[key] = value;
        auto arrived = std::chrono::steady_clock::now();
        reply = onMain([&] {
            waitedForMain = std::chrono::steady_clock::now() - arrived;
            auto answer = presenter.handle(request.method, request.path, query, request.body);
            waitedForMain = {};
            return answer;
        });
        if (reply.contentType == "application/x-presenter-fetch")
            reply = fetchLoopbackPage(reply.body, serverPort, captureScript);
    }
    response.status = reply.status;
    response.setHeader("Cache-Control", "no-store");
    response.setHeader("X-Content-Type-Options", "nosniff");
    // Another site may not frame the page and lure clicks onto it. A web view's page runs
    // sandboxed, in an opaque origin, even when opened by itself: whatever it asks of the
    // presenter comes with "Origin: null" and is refused. A PDF report is the exception, since
    // the browser shows no PDF in a sandbox: with nosniff it is only ever read by the PDF viewer,
    // which runs no page of ours.
    bool sandboxed = request.path == "/api/webpage" && mediaType(reply.contentType) != "application/pdf";
    response.setHeader("Content-Security-Policy", sandboxed ? webPagePolicy : "frame-ancestors 'self'");
    response.setContent(reply.body, reply.contentType);
}

Reply Presenter::handle(std::string const& method, std::string const& path, std::map<std::string, std::string> const& query,
    std::string const& body)
{
    auto& impl = *impl_;
    auto screenReply = [&](Dict extra) {
        impl.readScreen(/*force=*/true);
        Dict reply = std::move(extra);
        reply["revision"] = revision();
        reply["screen"] = *impl.screen;
        return jsonReply(200, reply);
    };
    if (method == "GET" && path == "/api/screen") {
        impl.driver.settle();
        impl.readScreen(/*force=*/true);
        Dict reply = *impl.screen;
        reply["revision"] = revision();
        return jsonReply(200, reply);
    }
    if (method == "POST" && path == "/api/action") {
        auto action = dict::parse(body);
        if (!action || !action->is_object())
            return errorReply(400, "the body must be a JSON object");
        // A person's click the screen changed under is dropped, as a phone drops touches while a
        // screen comes or goes; actions without the page's click times (a script's) always run.
        std::string timingError;
        auto times = clickTimesOf(*action, revision(), timingError);
        // What the click is judged against is what lies there now.
        if (times)
            impl.readScreen(/*force=*/false);
        auto change = impl.window.lastScreenChange();
        auto sent = dispatch::MainQueue::main().now() - std::chrono::duration_cast<dispatch::Duration>(impl.waitedForMain);
        ActionRunner::Outcome outcome;
        if (!timingError.empty())
            outcome = { ActionRunner::Status::Invalid, timingError };
        else if (times && change && landedWhileTheScreenChanged(*times, impl.changesSeenBy(times->aimedRevision), sent, *change))
            outcome = { ActionRunner::Status::Refused, "the screen was still changing" };
        else if (times && impl.landedOnAnotherControl(*times, sent))
            outcome = { ActionRunner::Status::Refused, "another control lay under the click when it was made" };
        else {
            // A press taken on a row acts on that row where it is drawn now.
            if (times && dict::string(*action, "action") == "tap") {
                if (auto row = impl.rowNowUnder(*times))
                    (*action)["view"] = *row;
            }
            outcome = impl.runner.run(*action);
        }
        Dict extra = { { "ok", outcome.status == ActionRunner::Status::Done }, { "status", statusName(outcome.status) } };
        if (!outcome.message.empty())
            extra["message"] = outcome.message;
        Reply reply = screenReply(std::move(extra));
        if (outcome.status == ActionRunner::Status::NoSuchView)
            reply.status = 404;
        else if (outcome.status == ActionRunner::Status::Invalid)
            reply.status = 400;
        return reply;
    }
    if (method == "GET" && path == "/api/glyphs")
        return jsonReply(200, impl.glyphs.all());
    if (method == "GET" && path == "/api/image") {
        auto viewId = query.find("view");
        auto view = viewId == query.end() ? nullptr : impl.ids.viewWithId(viewId->second);
        if (!view)
            return errorReply(404, "no such view");
        auto slot = query.find("slot");
        std::shared_ptr<ui::Image> image;
        if (auto* imageView = dynamic_cast<ui::ImageView*>(view.get()))
            image = imageView->isHighlighted && imageView->highlightedImage ? imageView->highlightedImage : imageView->image();
        else if (auto* button = dynamic_cast<ui::Button*>(view.get()); button && slot != query.end() && slot->second == "background")
            image = button->currentBackgroundImage();
        if (!image)
            return errorReply(404, "the view shows no image");
        if (!image->data().empty()) {
            std::string bytes(image->data().begin(), image->data().end());
            return { 200, image->format() == "png" ? "image/png" : "image/jpeg", std::move(bytes) };
        }
        for (char const* extension : { "png", "jpg", "jpeg", "svg" }) {
            if (auto file = store::Bundle::main().path(image->name(), extension)) {
                if (auto contents = readFile(*file))
                    return { 200, contentTypeOf(*file), std::move(*contents) };
            }
        }
        return errorReply(404, "no file for the image \"" + image->name() + "\"");
    }
    if (method == "GET" && path == "/api/webpage") {
        auto viewId = query.find("view");
        auto view = viewId == query.end() ? nullptr : impl.ids.viewWithId(viewId->second);
        auto* web = dynamic_cast<ui::WebView*>(view.get());
        if (!web || !web->request())
            return errorReply(404, "no such web view, or it shows no page");
        if (auto data = shownWebData(*web)) {
            if (mediaType(data->contentType) == "text/html")
                data->body = framedPage(std::move(data->body), web->request()->url, impl.captureScript);
            return *data;
        }
        if (!web->loads().empty() && web->loads().back().htmlString) {
            auto const& load = web->loads().back();
            return { 200, "text/html; charset=utf-8", framedPage(appPage(*load.htmlString), load.baseURL, impl.captureScript) };
        }
        // A bundled page (a file URL): a page at that very path among the app's resources.
        if (web->request()->isFileURL()) {
            if (auto bundled = bundledPagePath(web->request()->url)) {
                if (auto contents = readFile(*bundled))
                    return { 200, "text/html; charset=utf-8", framedPage(appPage(std::move(*contents)), web->request()->url, impl.captureScript) };
            }
            return errorReply(404, "no page of the app's own at that address");
        }
        // A page of the stand-in server is fetched by the route, off the main thread.
        Dict request = { { "url", web->request()->url }, { "method", web->request()->httpMethod },
            { "body", web->request()->httpBody }, { "headers", web->request()->allHTTPHeaderFields } };
        return { 200, "application/x-presenter-fetch", request.dump() };
    }
    return errorReply(404, "no such request: " + method + " " + path);
}

}
