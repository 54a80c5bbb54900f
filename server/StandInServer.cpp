// StandInServer.cpp - the server's life (listening, restarts), faults, the log and the realtime stream.
#include "server/StandInServer.h"

#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Certificate.h"
#include "server/Control.h"
#include "server/HttpExchange.h"
#include "server/HttpFront.h"
#include "server/Masking.h"
#include "server/RealtimeRoot.h"
#include "server/Router.h"
#include "server/FixtureYears.h"
#include "server/ServerDay.h"
#include "server/ServerSettings.h"
#include "server/TokenStore.h"
#include "server/FolioBankStore.h"
#include "server/HoldingStore.h"
#include "server/Pictures.h"
#include "server/FolioDraftStore.h"
#include "server/TransactionStore.h"
#include "server/UserStore.h"
#include "server/routes/Routes.h"
#include "server/routes/ServerRoutes.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace server {

namespace fs = std::filesystem;

namespace {

constexpr char const* realtimePath = "/realtime/root";

// httplib listens with a backlog of 5: a burst of new connections (one app's 40 concurrent
// requests) overflows it, and a dropped connection attempt is retried only a second or more
// later. Listening again on the bound socket widens the queue.
void widenListenBacklog(int port)
{
    std::error_code error;
    // The listening socket is looked for among the process's own descriptors. Where the folder
    // cannot be opened, the error code leaves the loop nothing to visit and the backlog stays as
    // it was.
    for (auto const& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        int descriptor = std::atoi(entry.path().filename().c_str());
        int listening = 0;
        socklen_t length = sizeof listening;
        // Descriptors that are no sockets fail this call, and sockets that do not listen report 0;
        // both are passed over.
        if (getsockopt(descriptor, SOL_SOCKET, SO_ACCEPTCONN, &listening, &length) != 0 || !listening)
            continue;
        sockaddr_storage address {};
        socklen_t size = sizeof address;
        if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            continue;
        // Stays -1 for a family other than IPv4 and IPv6, which matches no port. The port is
        // stored in network byte order, hence `ntohs`.
        int bound = -1;
        if (address.ss_family == AF_INET)
            bound = ntohs(reinterpret_cast<sockaddr_in const*>(&address)->sin_port);
        else if (address.ss_family == AF_INET6)
            bound = ntohs(reinterpret_cast<sockaddr_in6 const*>(&address)->sin6_port);
        // On Linux a second `listen` on a listening socket just sets a new backlog, which the
        // kernel caps at its own limit.
        if (bound == port)
            ::listen(descriptor, SOMAXCONN);
    }
}
// Bodies under way and held (slow) replies keep a worker each; leave room for several apps and
// tests, and for 40 concurrent requests of one app.
constexpr size_t workerThreads = 64;

// Above the 5 MB a picture may have, so that a picture somewhat too large still reaches its route
// and gets the refusal written there.
constexpr size_t maxBodyBytes = 8 * 1024 * 1024;

constexpr char const* formTooLarge = R"({"status":false,"message":"The request is larger than 8 KB."})";

// A 413 for a form-encoded body within the body limit came from httplib's form limit.
bool refusedAsForm(httplib::Request const& request)
{
    // Any other type is not held to the form limit, so its 413 came from the body limit.
    if (!isFormType(request.get_header_value("Content-Type")))
        return false;
    auto declared = request.get_header_value("Content-Length");
    // With no declared length, as in a chunked body, what was read so far has to decide.
    if (declared.empty())
        return request.body.size() <= maxBodyBytes;
    char* end = nullptr;
    unsigned long long length = std::strtoull(declared.c_str(), &end, 10);
    // The whole header must be a number: "9000x" stops before its end and is not taken. A declared
    // 9000 is within 8388608, so the form limit refused it; 9000000 is past it, so the body limit
    // did.
    return end && *end == '\0' && length <= maxBodyBytes;
}

}

// Members are made in the order they stand in, and some are built from earlier ones: the
// transactions from `day`, the drafts from `pictures` and `day`, the control from `realtime` and
// `tokens`. Moving one above what it is built from would hand it an object that does not exist
// yet.
struct StandInServer::Impl {
    Options options;
    ServerSettings settings;
    ApiPaths paths;
    ServerDay day;
    RealtimeRoot realtime;
    TokenStore tokens;
    TransactionStore transactions;
    PictureStore pictures;
    FolioDraftStore folioDrafts;
    FolioBankStore folioBanks;
    HoldingStore holdings;
    UserStore users;
    Control control { realtime, tokens };
    TokenGrants grants;
    Router router;
    Router controlRouter;
    CertificateFiles certificate;
    mutable std::mutex fixturesMutex;
    // Filled by `loadFixture` and kept for the server's life, so a fixture edited on disk shows
    // only in a new server. Mutable because reading a fixture is const to callers.
    mutable std::map<std::string, Dict> fixtures;
    mutable std::mutex missingMutex;
    mutable std::vector<std::string> missingMessages;

    // True only for a folder made here; the destructor deletes that one and leaves a folder given
    // in the options alone.
    bool ownsDataDir = false;
    // Null while the server is stopped: `start`, `stop` and `isRunning` go by this.
    std::unique_ptr<HttpFront> http;
    std::thread listener;
    // 0 until the first bind, then kept through `stop`, so that a restart comes back at the same
    // address.
    int port = 0;

    explicit Impl(Options given)
        : options(std::move(given))
        , settings(ServerSettings::load(options.configPath))
        , paths(settings.paths)
        , day(options.today)
        , tokens(options.accessTokenLifetime, options.refreshTokenLifetime)
        , transactions(day, options.savedTransactionsPerInvestor)
        , pictures(options.pictureBytesPerInvestor)
        , folioDrafts(pictures, options.foliosPerInvestor, day)
    {
        if (options.fixturesDir.empty())
            options.fixturesDir = PW_SERVER_FIXTURES_DIR;
        // Every fixture is read now: one whose dates cannot be read stops the start (before a data
        // folder is made), not a request later on.
        std::error_code unreadable;
        // Only the top level of the folder is walked, and what is read stays in the cache for
        // later requests.
        for (auto const& entry : fs::directory_iterator(options.fixturesDir, unreadable))
            if (entry.path().extension() == ".json")
                loadFixture(entry.path().filename().string());
        if (options.dataDir.empty()) {
            auto pattern = (fs::temp_directory_path() / "plenwick-server-XXXXXX").string();
            // `mkdtemp` writes the chosen name over the six X's, so `pattern` is the folder's real
            // path afterwards.
            if (!mkdtemp(pattern.data()))
                throw std::runtime_error("cannot create a data folder for the stand-in server");
            options.dataDir = pattern;
            ownsDataDir = true;
        }
        tokens.setClientCredential(settings.clientCredential);
        auto investor = loadFixture("investor.json");
        users.seed(investor, loadFixture("profiles.json"));
        folioBanks.seed(loadFixture("folioBanks.json"));
        holdings.seed(loadFixture("holdings.json"), dict::array(investor, "schemes"));
        if (auto otp = dict::string(investor, "otp"))
            control.setDemoOtp(*otp);
        // Comes after the data folder is settled, since the certificate is kept there.
        if (options.https)
            certificate = ensureCertificate(options.dataDir, settings.certificateName);
        // Only the token and control routes are added here. The feature routes take the whole
        // `StandInServer`, so its constructor adds them once this object is complete.
        addTokenRoute(router, paths, tokens, grants);
        addControlRoutes(controlRouter, control, tokens);
    }

    // Gives a copy, which the caller may change without touching the cache. The lock is held
    // through the reading, so two threads asking for the same new file read it once.
    Dict loadFixture(std::string const& fileName) const
    {
        std::lock_guard lock(fixturesMutex);
        if (auto found = fixtures.find(fileName); found != fixtures.end())
            return found->second;
        Dict value;
        // A name with a slash or ".." is not opened and is cached as a default Dict. A missing
        // file or one that does not parse also starts from a default Dict, so the caller sees
        // absent members, not an error.
        if (fileName.find('/') == std::string::npos && fileName.find("..") == std::string::npos) {
            std::ifstream in(fs::path(options.fixturesDir) / fileName, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            value = dict::parse(text.str()).value_or(Dict());
            fillInYears(value, day.today(), fileName);
        }
        // Reached only when the years were filled in: a throw there leaves nothing in the cache.
        fixtures[fileName] = value;
        return value;
    }

    // The order of the checks matters: oversized forms, then control calls, then the realtime
    // stream, then recording, faults and routing. What is answered early is neither recorded nor
    // given a fault, so a fault meant for the API is not used up by a control call.
    void handle(httplib::Request const& from, httplib::Response& to)
    {
        // httplib holds a form to its limit only when its type is written in lower case.
        if (from.body.size() > CPPHTTPLIB_FORM_URL_ENCODED_PAYLOAD_MAX_LENGTH && isFormType(from.get_header_value("Content-Type"))) {
            to.status = 413;
            to.set_content(formTooLarge, "application/json");
            return;
        }
        auto request = fromHttp(from);
        if (options.printRequests)
            std::printf("%s %s\n", request.method.c_str(), maskPans(request.path).c_str());
        if (request.path.starts_with(controlPrefix)) {
            toHttp(controlRouter.dispatch(std::move(request)).value_or(Response::notFound()), to);
            return;
        }
        // Other methods on this path go on to the router like any request.
        if (request.path == realtimePath && request.method == "GET") {
            streamRealtimeRoot(to);
            return;
        }
        control.record(request);
        // Taken after the recording, so a request that meets a fault is still in the log.
        if (auto fault = control.takeFault(request.path)) {
            switch (fault->first) {
            case Fault::Unauthorized:
                toHttp(Response::unauthorized("Access token expired"), to);
                return;
            case Fault::Unavailable:
                toHttp(Response::text(503, "", "text/plain"), to);
                return;
            case Fault::UnavailableEnvelope:
                toHttp(Response::json(503, Dict { { "status", false }, { "message", "Service unavailable" } }), to);
                return;
            case Fault::Malformed:
                // A success status with JSON that breaks off after "message", so the client fails
                // in parsing and not on the status.
                toHttp(Response::text(200, "{\"status\": true, \"message\": ", "application/json"), to);
                return;
            case Fault::Slow:
                // Unlike a held reply, the request takes effect only after the wait: the `break`
                // leads to the normal dispatch below. The sleep is outside the router's lock, so
                // other requests go on.
                std::this_thread::sleep_for(fault->second);
                break;
            case Fault::Held: {
                // The request takes effect now; only its reply waits, as a reply lost on the way would.
                auto response = router.dispatch(std::move(request)).value_or(Response::notFound());
                std::this_thread::sleep_for(fault->second);
                toHttp(response, to);
                return;
            }
            }
        }
        toHttp(router.dispatch(std::move(request)).value_or(Response::notFound()), to);
    }

    void streamRealtimeRoot(httplib::Response& to)
    {
        // What one stream remembers between calls of its provider. A `seen` of 0 means nothing was
        // sent yet, as versions start at 1.
        struct State {
            std::uint64_t seen = 0;
            std::chrono::steady_clock::time_point lastWrite = std::chrono::steady_clock::now();
        };
        to.set_header("Cache-Control", "no-cache");
        // Shared with the provider, which httplib calls again and again after this method has
        // returned.
        auto state = std::make_shared<State>();
        to.set_chunked_content_provider("text/event-stream", [this, state](size_t, httplib::DataSink& sink) {
            auto send = [&](std::string const& text) {
                state->lastWrite = std::chrono::steady_clock::now();
                return sink.write(text.data(), text.size());
            };
            if (realtime.isShutDown()) {
                // Ends the chunked reply properly, so the client sees a finished body rather than
                // a broken connection.
                sink.done();
                return true;
            }
            if (state->seen == 0) {
                // A new stream gets the present root at once, without waiting for a change.
                auto [version, root] = realtime.current();
                state->seen = version;
                return send("event: put\ndata: " + root.dump() + "\n\n");
            }
            // A cut stream (its peer gone, or its thread wanted) stops waiting at once.
            if (auto change = realtime.waitForChange(state->seen, std::chrono::milliseconds(200), HttpFront::streamCut)) {
                // Changes that pile up go out as one event: with 3 seen and two more made, the
                // stream sends the root of version 5 and never that of 4.
                state->seen = change->first;
                return send("event: put\ndata: " + change->second.dump() + "\n\n");
            }
            // httplib asks the stream no more than this: a cut one ends here, not at a failed write.
            if (HttpFront::streamCut())
                return false;
            // A comment now and then lets both ends notice a dead connection.
            if (std::chrono::steady_clock::now() - state->lastWrite > std::chrono::seconds(5))
                return send(": keep-alive\n\n");
            // Nothing was written, but true has httplib call the provider again, which starts the
            // next wait of 200 ms at most.
            return true;
        });
    }

    // Does nothing when already running. After a `stop` it makes a new `HttpFront` over the same
    // stores and routers, so users, tokens and drafts survive a restart.
    void start()
    {
        if (http)
            return;
        if (options.https)
            http = std::make_unique<HttpFront>(certificate.certificatePemPath, certificate.keyPemPath);
        else
            http = std::make_unique<HttpFront>();
        if (!http->isValid())
            throw std::runtime_error("the stand-in server cannot load its certificate");
        http->setWorkers(workerThreads);
        // At least one stream is allowed: a negative option cast to `size_t` would become a huge
        // limit. The callback has waiting streams ask `streamCut` again, so a cut one ends without
        // sitting out its wait.
        http->setStreamPath(realtimePath, static_cast<size_t>(std::max(options.maxEventStreams, 1)), [this] { realtime.wake(); });
        http->setThreadStartCheck(options.beforeStreamThread);
        // Replies go out in two writes; without this each waits for the client's delayed ACK.
        http->set_tcp_nodelay(true);
        http->setDeadlines({ .phase = options.phaseTimeout, .minimumRate = options.minimumRate, .idle = options.keepAliveTimeout });
        http->set_keep_alive_max_count(1000);
        // No request of the API comes near this; a picture is refused above 5 MB by its route.
        http->set_payload_max_length(maxBodyBytes);
        http->set_error_handler(httplib::Server::HandlerWithResponse([](httplib::Request const& request, httplib::Response& response) {
            // A reply that already has a body, such as a route's own failed envelope, goes out as
            // it is.
            if (!response.body.empty())
                return httplib::Server::HandlerResponse::Unhandled;
            // httplib gives the same status for both of its limits, so the message has to be
            // worked out from the request.
            if (response.status == 413) {
                // httplib takes a form-encoded body of 8 KB at most, whatever the body limit.
                response.set_content(refusedAsForm(request) ? formTooLarge
                                                            : R"({"status":false,"message":"The request is larger than 8 MB."})",
                    "application/json");
                return httplib::Server::HandlerResponse::Handled;
            }
            if (HttpFront::requestTimedOut()) {
                // Stalled, or slower than the least rate: said so, and the connection closes.
                response.status = 408;
                response.set_content(R"({"status":false,"message":"The request's body stopped coming."})", "application/json");
                return httplib::Server::HandlerResponse::Handled;
            }
            return httplib::Server::HandlerResponse::Unhandled;
        }));
        // httplib's own routing is passed by: each method registered below takes any path to
        // `handle`, and the routers decide there.
        auto handler = [this](httplib::Request const& from, httplib::Response& to) { handle(from, to); };
        http->Get(".*", handler);
        http->Post(".*", handler);
        http->Put(".*", handler);
        http->Patch(".*", handler);
        http->Delete(".*", handler);
        http->Options(".*", handler);
        // Undoes the shutdown of an earlier `stop`; without it, streams of a restarted server
        // would end on their first call.
        realtime.reopen();

        // The port of an earlier run goes before the option: a server that asked for 0 and was
        // given 40123 asks for 40123 next time, so addresses handed out stay right.
        int wanted = port != 0 ? port : options.port;
        bool bound = false;
        // A restart on the same port may find it still held briefly by the last listener.
        for (int attempt = 0; attempt < 40 && !bound; ++attempt) {
            if (wanted == 0) {
                port = http->bind_to_any_port(options.host);
                bound = port > 0;
            } else {
                bound = http->bind_to_port(options.host, wanted);
                if (bound)
                    port = wanted;
            }
            // Up to 40 tries with 50 ms after each failed one, so it gives up after about two
            // seconds.
            if (!bound)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (!bound) {
            // Puts the server back to stopped, so `isRunning` answers false and `start` can be
            // tried again.
            http.reset();
            throw std::runtime_error("the stand-in server cannot listen on " + options.host + ":" + std::to_string(wanted));
        }
        // httplib listens as part of binding, so the socket can be found now, before the listener
        // thread begins to accept.
        widenListenBacklog(port);
        // The thread keeps a plain pointer to the `HttpFront`, which holds because `stop` joins
        // the thread before it destroys the object.
        listener = std::thread([server = http.get()] { server->listen_after_bind(); });
    }

    void stop()
    {
        if (!http)
            return;
        // Streams go first, since each keeps a thread busy and would otherwise go on waiting for
        // changes. Then the listener is told to stop and joined, and only then is the `HttpFront`
        // it runs on destroyed.
        realtime.shutdown();
        http->stop();
        if (listener.joinable())
            listener.join();
        http.reset();
    }
};

StandInServer::StandInServer(Options options)
    : impl_(std::make_unique<Impl>(std::move(options)))
{
    returnLargeBlocksWhenFreed();
    // Needs `impl_` complete with its fixtures and stores, as the routes are handed the server
    // itself.
    addFeatureRoutes(*this);
}

StandInServer::~StandInServer()
{
    // Stopped before the folder goes, so no request is still working in it.
    stop();
    if (impl_->ownsDataDir) {
        // Takes the error in place of an exception, which must not leave a destructor.
        std::error_code ignored;
        fs::remove_all(impl_->options.dataDir, ignored);
    }
}

void StandInServer::start()
{
    impl_->start();
}

void StandInServer::stop()
{
    impl_->stop();
}

bool StandInServer::isRunning() const
{
    return impl_->http != nullptr;
}

int StandInServer::port() const
{
    return impl_->port;
}

std::string StandInServer::baseUrl() const
{
    // With a port left to the system, this is right only after the first `start`; until then the
    // port reads 0.
    return std::string(impl_->options.https ? "https" : "http") + "://" + impl_->options.host + ":" + std::to_string(impl_->port);
}

std::string StandInServer::realtimeUrl() const
{
    return baseUrl() + realtimePath;
}

std::string StandInServer::certificateDerPath() const
{
    return impl_->certificate.certificateDerPath;
}

std::string StandInServer::certificatePemPath() const
{
    return impl_->certificate.certificatePemPath;
}

std::string StandInServer::dataDir() const
{
    return impl_->options.dataDir;
}

Control& StandInServer::control()
{
    return impl_->control;
}

Router& StandInServer::router()
{
    return impl_->router;
}

Router& StandInServer::controlRouter()
{
    return impl_->controlRouter;
}

UserStore& StandInServer::users()
{
    return impl_->users;
}

UserStore const& StandInServer::users() const
{
    return impl_->users;
}

TokenStore& StandInServer::tokens()
{
    return impl_->tokens;
}

TransactionStore& StandInServer::transactions()
{
    return impl_->transactions;
}

FolioBankStore& StandInServer::folioBanks()
{
    return impl_->folioBanks;
}

FolioBankStore const& StandInServer::folioBanks() const
{
    return impl_->folioBanks;
}

HoldingStore& StandInServer::holdings()
{
    return impl_->holdings;
}

HoldingStore const& StandInServer::holdings() const
{
    return impl_->holdings;
}

PictureStore& StandInServer::pictures()
{
    return impl_->pictures;
}

FolioDraftStore& StandInServer::folioDrafts()
{
    return impl_->folioDrafts;
}

FolioDraftStore const& StandInServer::folioDrafts() const
{
    return impl_->folioDrafts;
}

std::chrono::sys_days StandInServer::today() const
{
    return impl_->day.today();
}

ApiPaths const& StandInServer::paths() const
{
    return impl_->paths;
}

void StandInServer::addTokenGrant(std::string grantType, std::function<Response(Request const&)> handler)
{
    impl_->grants.add(std::move(grantType), std::move(handler));
}

std::function<Response(Request const&)> StandInServer::requireBearer(
    std::function<Response(Request const&, std::string const& userId)> handler)
{
    // The wrapped handler keeps `this`, so it must not outlive the server; the handler inside it
    // never runs without a user.
    return [this, handler = std::move(handler)](Request const& request) {
        auto user = impl_->tokens.bearerUser(request);
        if (!user)
            return Response::unauthorized();
        // Comes before the handler, so that the handler already sees the first sign-in as over.
        endFirstSignInPastTheMappedFolios(request, *user);
        return handler(request, *user);
    };
}

void StandInServer::endFirstSignInPastTheMappedFolios(Request const& request, std::string const& userId)
{
    // The sign-in's own requests (the profile, the mapped folios again) come before the tabbed
    // area; any other is made from it.
    auto const& paths = impl_->paths;
    if (request.path == paths.data("/profile") || request.path == paths.data("/folio/getInvestorFolioMap"))
        return;
    impl_->users.update(userId, [](User& investor) {
        // Acts once per showing of the mapped folios: the first other request clears the mark, and
        // later ones stop here.
        if (!investor.mappedFoliosShown)
            return;
        investor.mappedFoliosShown = false;
        // An investor without a profile is left without one; writing the member would turn an
        // empty profile into one that looks filled.
        if (investor.profile.is_object() && !investor.profile.empty())
            investor.profile["firstTimeLogin"] = false;
    });
}

Dict StandInServer::fixture(std::string const& fileName) const
{
    return impl_->loadFixture(fileName);
}

std::string StandInServer::message(std::string const& fileName, std::string_view key) const
{
    auto fixture = impl_->loadFixture(fileName);
    // The "messages" object goes before a member of the same name at the top level of the file.
    if (auto text = dict::string(dict::object(fixture, "messages"), key))
        return *text;
    if (auto text = dict::string(fixture, key))
        return *text;
    std::lock_guard lock(impl_->missingMutex);
    // Noted at each asking, so a key missing twice is listed twice. The caller still gets a text
    // to show in place of a failure.
    impl_->missingMessages.push_back(fileName + ": " + std::string(key));
    return missingMessageText;
}

std::vector<std::string> StandInServer::missingMessages() const
{
    std::lock_guard lock(impl_->missingMutex);
    return impl_->missingMessages;
}

// Reads the file anew each time, past the cache, and takes names in subfolders, which
// `loadFixture` does not.
std::optional<std::string> StandInServer::fixtureBytes(std::string const& fileName) const
{
    fs::path relative(fileName);
    // Joining an absolute path to the fixtures folder would drop the folder and give the absolute
    // path alone.
    if (fileName.empty() || relative.is_absolute())
        return std::nullopt;
    for (auto const& part : relative) {
        // Compares whole parts: "a/../b" is refused, while a file named "a..b.png" is found.
        if (part == "..")
            return std::nullopt;
    }
    std::ifstream in(fs::path(impl_->options.fixturesDir) / relative, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}
