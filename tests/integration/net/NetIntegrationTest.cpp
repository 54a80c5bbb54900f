// The libcurl transport against the stand-in server on loopback.
#include "platform/dispatch/MainQueue.h"
#include "platform/json/Dict.h"
#include "platform/net/DataTask.h"
#include "platform/net/MultipartFormData.h"
#include "platform/net/Request.h"
#include "platform/net/RequestAdapter.h"
#include "platform/net/RequestRetrier.h"
#include "platform/net/Response.h"
#include "platform/net/Session.h"
#include "platform/net/URLEncoding.h"
#include "server/Control.h"
#include "server/Router.h"
#include "server/StandInServer.h"
#include "tests/support/RawListener.h"
#include "tests/support/ResettingRelay.h"
#include "tests/support/RunUntil.h"
#include "tests/support/StandInDay.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>

namespace {

namespace fs = std::filesystem;

// Sends requests through net::Session over loopback and checks both what the caller gets and what
// the other end saw. The fixture keeps one server with small routes under /net for the whole
// suite; pinnedTo builds a configuration that trusts it, and send pumps the main queue until the
// callback has stored the reply. Where a connection has to break at a chosen moment, a relay goes
// in front of the server or a small listener takes its place. The server's request log is cleared
// before each test, and again in loops that count requests per case.
std::string readFile(std::string const& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Writes the current token into a request as it is adapted. The mutex is there because the retrier
// sets the token on its own thread while another may be adapting a request.
class BearerAdapter final : public net::RequestAdapter {
public:
    void adapt(net::Request& request) override
    {
        std::lock_guard lock(mutex_);
        request.headers.set("Authorization", "Bearer " + token_);
    }
    void setToken(std::string token)
    {
        std::lock_guard lock(mutex_);
        token_ = std::move(token);
    }

private:
    std::mutex mutex_;
    // Not the token /net/private asks for, so the first try is bound to get a 401.
    std::string token_ = "stale";
};

/// On a 401, "refreshes" the adapter's token and sends the request again; declines the rest.
class RefreshingRetrier final : public net::RequestRetrier {
public:
    explicit RefreshingRetrier(std::shared_ptr<BearerAdapter> adapter)
        : adapter_(std::move(adapter))
    {
    }
    void retry(net::Request const&, net::Response const& response, net::Session&, Completion completion) override
    {
        // Recorded before the decision, so a reply that the retrier declines would show up in the
        // test as well.
        statuses.push_back(response.status);
        if (response.status != 401)
            return completion(false, 0);
        // The token has to change before the completion asks for the resend, or the adapter could
        // put the stale one on it again.
        adapter_->setToken("fresh");
        completion(true, 0);
    }

    std::vector<int> statuses; // written on the retrier's thread only, read after the reply

private:
    std::shared_ptr<BearerAdapter> adapter_;
};

/// Plain HTTP on loopback, for a kept connection that the server closes as the next request
/// comes: the first request is answered and its connection kept; the next one on it is cut
/// with a reset as its first bytes arrive. A request on a new connection is read whole and
/// answered with the size of its body.
class ClosingKeptListener {
public:
    // Listens before the thread starts, so the port is set and url() can be used as soon as the
    // constructor returns.
    ClosingKeptListener()
    {
        socket_ = test::listenOnLoopback(4, port_);
        thread_ = std::thread([this] { serve(); });
    }
    // The shutdown wakes an accept that still blocks, which then fails and lets serve return. The
    // socket is closed after the join, so serve never calls accept on a descriptor that has been
    // closed or given to someone else.
    ~ClosingKeptListener()
    {
        ::shutdown(socket_, SHUT_RDWR);
        thread_.join();
        ::close(socket_);
    }

    std::string url(std::string const& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int connections() const { return connections_; }

private:
    /// The body's size once the whole request is read; nothing when the connection ends first.
    static std::optional<size_t> readRequest(int connection)
    {
        auto received = test::readHttpRequest(connection);
        if (!received)
            return std::nullopt;
        // What follows the blank line is the body: with the blank line found at 100 in a request
        // of 109 bytes, 109 - 100 - 4 leaves 5.
        return received->size() - received->find("\r\n\r\n") - 4;
    }

    static void reply(int connection, std::string const& body, bool keep)
    {
        // HTTP/1.1 keeps a connection unless told otherwise, so leaving out "Connection: close" is
        // enough to keep it. MSG_NOSIGNAL makes a write to a peer that has gone an error and not a
        // signal that ends the process.
        std::string text = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n"
            + (keep ? "" : "Connection: close\r\n") + "\r\n" + body;
        ::send(connection, text.data(), text.size(), MSG_NOSIGNAL);
    }

    void serve()
    {
        // Fails once the destructor shuts the socket down, which is how the thread ends when no
        // client came.
        int kept = ::accept(socket_, nullptr, nullptr);
        if (kept < 0)
            return;
        ++connections_;
        if (readRequest(kept))
            reply(kept, "{}", true);
        // Waits up to ten seconds for the second request's first bytes and leaves them unread.
        pollfd next { kept, POLLIN, 0 };
        ::poll(&next, 1, 10000);
        // Lingering switched on with a time of zero makes close send a reset in place of an
        // orderly end of stream.
        linger now { 1, 0 };
        ::setsockopt(kept, SOL_SOCKET, SO_LINGER, &now, sizeof now);
        ::close(kept);

        // Takes the connection the client opens after the reset. Its request is read to the end
        // before the answer, so the size sent back shows whether the body came whole.
        int fresh = ::accept(socket_, nullptr, nullptr);
        if (fresh < 0)
            return;
        ++connections_;
        if (auto size = readRequest(fresh))
            reply(fresh, std::to_string(*size), false);
        ::close(fresh);
    }

    int socket_ = -1;
    int port_ = 0;
    // Atomic because serve counts on its own thread while the test reads.
    std::atomic<int> connections_ = 0;
    std::thread thread_;
};

std::string relayUrl(test::ResettingRelay const& relay, std::string const& path)
{
    return "https://127.0.0.1:" + std::to_string(relay.port()) + path;
}

struct NetIntegrationTest : ::testing::Test {
    // Shared by the suite, so a route that a test adds stays for the tests after it.
    static inline std::unique_ptr<server::StandInServer> server;

    static void SetUpTestSuite()
    {
        server = std::make_unique<server::StandInServer>(test::onTheTestDay({}));
        server->start();
        auto& router = server->router();
        router.add("GET", "/net/ping", [](server::Request const&) {
            return server::Response::json(200, Dict { { "status", true }, { "message", "pong" } });
        });
        for (auto method : { "GET", "POST", "PUT", "DELETE" }) {
            router.add(method, "/net/echo", [](server::Request const& request) {
                return server::Response::json(200, Dict { { "method", request.method },
                                                          { "params", request.params },
                                                          { "contentType", request.header("Content-Type").value_or("") } });
            });
        }
        router.add("GET", "/net/private", [](server::Request const& request) {
            // A missing header compares unequal as well, so a request without any token gets the
            // 401 too.
            if (request.header("Authorization") != "Bearer fresh")
                return server::Response::unauthorized();
            return server::Response::json(200, Dict { { "status", true } });
        });
        for (auto method : { "GET", "POST" }) {
            // Where the query's "to" says, with the query's "status".
            router.add(method, "/net/redirect", [](server::Request const& request) {
                auto response = server::Response::text(std::stoi(request.param("status").value_or("302")), "");
                response.headers.emplace_back("Location", request.param("to").value_or("/"));
                return response;
            });
        }
        router.add("GET", "/net/slow", [](server::Request const&) {
            auto response = server::Response::json(200, Dict { { "status", true } });
            // Chosen to outlast the limits in the tests that use it: the time-outs of 0.3 s, the
            // one-second wait after a cancel and the relay's keep-alive of 1000 ms.
            response.delay = std::chrono::milliseconds(1500);
            return response;
        });
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override
    {
        // The main queue is one for the process, so each test resets it and claims it for its own
        // thread before a session can post replies there.
        dispatch::MainQueue::main().reset();
        dispatch::MainQueue::main().adoptCurrentThread();
        server->control().clearRequests();
    }

    // The certificate is self-signed, so the pin alone would not do: it is also given as the CA
    // file, which lets the ordinary trust check pass. The host is the key the pin is kept under,
    // and may carry a port.
    static net::Configuration pinnedTo(server::StandInServer const& pinned, std::string host = "127.0.0.1")
    {
        net::Configuration configuration;
        configuration.pinnedCertificates[host] = readFile(pinned.certificateDerPath());
        configuration.caFile = pinned.certificatePemPath();
        return configuration;
    }

    static std::string url(std::string const& path) { return server->baseUrl() + path; }

    // Makes the asynchronous dataTask read like a plain call. Replies arrive on the main queue,
    // which this thread has to run itself, for up to 20 seconds here. Without a reply the test is
    // marked failed and an empty response comes back, so the caller's own checks still run.
    static net::Response send(net::Session& session, net::Request request, net::Validation validation = net::Validation::None)
    {
        std::optional<net::Response> reply;
        session.dataTask(std::move(request), validation, [&reply](net::Response const& response) { reply = response; });
        EXPECT_TRUE(test::runMainQueueUntil([&] { return reply.has_value(); }, 20)) << "no reply";
        return reply.value_or(net::Response {});
    }

    // Gives "none" when there is no error; comparing with that text, and not with a flag, makes a
    // failing test print the kind and message.
    static std::string errorKind(net::Response const& response)
    {
        return response.error ? std::string(net::name(response.error->kind)) + ": " + response.error->message : "none";
    }
};

TEST_F(NetIntegrationTest, aPinnedRequestIsAccepted)
{
    // A pin can be kept under the bare host or under host and port, and either key must match the
    // same server.
    for (auto const& key : { std::string("127.0.0.1"), "127.0.0.1:" + std::to_string(server->port()) }) {
        SCOPED_TRACE(key);
        auto session = net::Session::make(pinnedTo(*server, key));
        auto response = send(*session, net::Request::get(url("/net/ping")));
        EXPECT_EQ(errorKind(response), "none");
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(dict::string(dict::parse(response.body).value_or(Dict()), "message"), "pong");
        EXPECT_EQ(response.headers.value("content-type"), "application/json");
    }
}

TEST_F(NetIntegrationTest, aRequestThatAsksForAFreshConnectionGetsOneThoughAKeptOneIsFree)
{
    test::ResettingRelay relay(server->port());
    auto session = net::Session::make(pinnedTo(*server));
    for (int index = 0; index < 2; ++index)
        ASSERT_EQ(send(*session, net::Request::get(relayUrl(relay, "/net/ping"))).status, 200);
    // Shows first that the session does reuse a connection; without this, a count of 2 at the end
    // could just as well mean that none is ever kept.
    ASSERT_EQ(relay.connections(), 1) << "the second went on the kept connection";

    auto fresh = net::Request::get(relayUrl(relay, "/net/ping"));
    fresh.freshConnection = true;
    EXPECT_EQ(send(*session, fresh).status, 200);
    EXPECT_EQ(relay.connections(), 2);
}

TEST_F(NetIntegrationTest, aServerWithAnotherCertificateIsRefusedBeforeTheRequestIsSent)
{
    server::StandInServer other(test::onTheTestDay({}));
    other.start();
    other.router().add("GET", "/net/ping", [](server::Request const&) { return server::Response::json(200, Dict::object()); });

    // Both certificates are trusted, so only the pin can refuse.
    auto bundle = fs::path(server->dataDir()) / "both-certificates.pem";
    // The stream is a temporary that closes at the end of this statement, so the bundle is
    // complete on disk before the session is made.
    std::ofstream(bundle) << readFile(server->certificatePemPath()) << readFile(other.certificatePemPath());
    auto configuration = pinnedTo(*server);
    configuration.caFile = bundle.string();
    auto session = net::Session::make(configuration);

    auto refused = send(*session, net::Request::get(other.baseUrl() + "/net/ping"));
    // Other takes the place of a missing error, so a request that wrongly succeeds fails the
    // comparison and nothing empty is dereferenced. The tests below use the same form.
    EXPECT_EQ(refused.error ? refused.error->kind : net::Error::Kind::Other, net::Error::Kind::ServerTrustFailed) << errorKind(refused);
    EXPECT_EQ(refused.status, 0);
    EXPECT_TRUE(other.control().requests().empty()) << "nothing reaches a server that fails the pin";

    EXPECT_EQ(send(*session, net::Request::get(url("/net/ping"))).status, 200) << "the pinned server itself is still trusted";
    // No pin is kept under "localhost", so the CA file alone decides there, and it holds both
    // certificates.
    auto unpinnedHost = "https://localhost:" + std::to_string(other.port()) + "/net/ping";
    EXPECT_EQ(send(*session, net::Request::get(unpinnedHost)).status, 200) << "another host name gets the default trust";

    auto systemTrustOnly = net::Session::make(net::Configuration {});
    auto untrusted = send(*systemTrustOnly, net::Request::get(url("/net/ping")));
    EXPECT_EQ(untrusted.error ? untrusted.error->kind : net::Error::Kind::Other, net::Error::Kind::ServerTrustFailed)
        << "a self-signed certificate fails the system's trust";
}

TEST_F(NetIntegrationTest, a401GoesThroughTheRetrierAndTheResendCarriesTheAdaptersFreshHeader)
{
    auto adapter = std::make_shared<BearerAdapter>();
    auto retrier = std::make_shared<RefreshingRetrier>(adapter);
    auto session = net::Session::make(pinnedTo(*server));
    session->setAdapter(adapter);
    session->setRetrier(retrier);

    auto response = send(*session, net::Request::get(url("/net/private")), net::Validation::SuccessfulStatus);
    EXPECT_EQ(errorKind(response), "none");
    EXPECT_EQ(response.status, 200);
    // One entry: the retrier was asked about the first reply, and the 200 after the resend did not
    // come to it. The two requests in the log are the stale one and the resend.
    EXPECT_EQ(retrier->statuses, std::vector<int> { 401 });
    auto log = server->control().requests();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].path, "/net/private");
    EXPECT_EQ(log[1].path, "/net/private");
}

TEST_F(NetIntegrationTest, timeOutsAreTransportErrors)
{
    struct Case {
        char const* why;
        double requestTimeout;
        double resourceTimeout;
    };
    // Each case makes one limit short and the other much longer than the route's 1500 ms, so it is
    // clear which of the two ended the request.
    Case const cases[] = {
        { "no data for longer than the request time-out", 0.3, 60 },
        { "the whole exchange longer than the resource time-out", 30, 0.3 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto configuration = pinnedTo(*server);
        configuration.requestTimeout = c.requestTimeout;
        configuration.resourceTimeout = c.resourceTimeout;
        auto session = net::Session::make(configuration);
        auto started = std::chrono::steady_clock::now();
        auto response = send(*session, net::Request::get(url("/net/slow")));
        EXPECT_EQ(response.error ? response.error->kind : net::Error::Kind::Other, net::Error::Kind::TimedOut) << errorKind(response);
        // Less than the 1500 ms the reply takes, so the request cannot have ended by waiting for
        // the answer.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1200));
    }
}

TEST_F(NetIntegrationTest, aPortWithNobodyListeningCannotConnect)
{
    int port = 0;
    // Listened on and closed again: nothing listens there now.
    ::close(test::listenOnLoopback(1, port));
    auto session = net::Session::make(pinnedTo(*server));
    auto response = send(*session, net::Request::get("https://127.0.0.1:" + std::to_string(port) + "/net/ping"));
    EXPECT_EQ(response.error ? response.error->kind : net::Error::Kind::Other, net::Error::Kind::CannotConnect) << errorKind(response);
}

TEST_F(NetIntegrationTest, aConnectionCutDuringTheHandshakeCannotConnectAndIsNotCalledUntrusted)
{
    using Cut = test::ResettingRelay::Cut;
    struct Case {
        char const* why;
        size_t passed;
        Cut cut;
    };
    // The number is how many bytes of the server's reply get through before the cut: none, or 60,
    // which ends inside its hello.
    Case const cases[] = {
        { "reset before the server answers the client's hello", 0, Cut::reset },
        { "reset within the server's hello", 60, Cut::reset },
        { "end of stream within the server's hello", 60, Cut::close },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // Cleared for each case, as the log is expected to be empty at the end of it.
        server->control().clearRequests();
        test::ResettingRelay relay(server->port());
        // The condition holds from the start, so the cut falls on the first thing the server
        // sends, which is its part of the handshake.
        relay.cutReplyWhen([] { return true; }, c.cut, c.passed);
        auto session = net::Session::make(pinnedTo(*server));
        auto response = send(*session, net::Request::get(relayUrl(relay, "/net/ping")));
        EXPECT_EQ(response.error ? response.error->kind : net::Error::Kind::Other, net::Error::Kind::CannotConnect) << errorKind(response);
        EXPECT_EQ(response.status, 0);
        EXPECT_TRUE(server->control().requests().empty());
    }

    test::ResettingRelay whole(server->port());
    auto session = net::Session::make(pinnedTo(*server));
    auto response = send(*session, net::Request::get(relayUrl(whole, "/net/ping")));
    EXPECT_EQ(errorKind(response), "none") << "the relay itself keeps the pinned server trusted";
    EXPECT_EQ(response.status, 200);
}

TEST_F(NetIntegrationTest, aRequestThatMeetsAKeptConnectionClosedByTheServerGoesOnceMoreOnANewOne)
{
    // Where the reset finds the request varies: libcurl sends again itself from some places, so
    // a few rounds make sure the rest are met.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        // A new listener for each round, since one serves just two connections: the kept one and
        // the one after the reset.
        ClosingKeptListener listener;
        auto session = net::Session::make(net::Configuration {});
        // Opens the connection that the upload then meets; the listener keeps it and resets it
        // when the next bytes come.
        ASSERT_EQ(send(*session, net::Request::get(listener.url("/first"))).status, 200);

        net::Request upload;
        upload.method = "POST";
        upload.url = listener.url("/second");
        // More than the socket's buffers hold, so the reset always meets the body before it is
        // written whole: a POST written whole and then reset is an unknown outcome, never resent.
        upload.body = std::string(8 * 1024 * 1024, 'j');
        auto response = send(*session, upload);
        EXPECT_EQ(errorKind(response), "none");
        EXPECT_EQ(response.status, 200);
        // The listener answers with the number of body bytes it read, here 8388608; a resend that
        // began in the middle of the body would give less.
        EXPECT_EQ(response.body, std::to_string(upload.body.size())) << "the whole body, on the new connection";
        // The kept connection and one new one, so the upload went out again once and not more
        // often.
        EXPECT_EQ(listener.connections(), 2);
    }
}

// The server acts, then the kept connection is cut before its answer: libcurl would send the
// request again on a new connection. Only what is safe to repeat goes twice; the rest ends with
// no outcome known, sent once.
TEST_F(NetIntegrationTest, aRequestNotSafeToRepeatIsNeverSentAgainOnceTheServerMayHaveActed)
{
    using Cut = test::ResettingRelay::Cut;
    struct Case {
        char const* method;
        std::string body;
        Cut cut;
        bool repeats;
    };
    // The two POSTs of folio=1 differ in how the connection ends, by reset or by end of stream.
    // The large PUT and the requests without a body show that the size of the body does not
    // decide, and GET is the one method here that may go twice.
    Case const cases[] = {
        { "POST", "folio=1", Cut::reset, false },
        { "POST", "folio=1", Cut::close, false },
        { "PUT", std::string(300 * 1024, 'p'), Cut::reset, false },
        { "DELETE", "", Cut::reset, false },
        { "POST", "", Cut::close, false },
        { "GET", "", Cut::reset, true },
    };
    test::ResettingRelay relay(server->port());
    auto const relayed = "https://127.0.0.1:" + std::to_string(relay.port());
    for (auto const& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " of " + std::to_string(c.body.size()) + " bytes");
        server->control().clearRequests();
        // A new session for each case, so none starts with a connection left over from the case
        // before.
        auto session = net::Session::make(pinnedTo(*server));
        // Opens the kept connection; a request that fails on a brand new one would be a different
        // case.
        ASSERT_EQ(send(*session, net::Request::get(relayed + "/net/ping")).status, 200);
        // Counts from the server's own log, so a request that was sent twice shows even though the
        // caller gets a single reply.
        auto echoes = [&] {
            auto log = server->control().requests();
            return std::count_if(log.begin(), log.end(), [](auto const& entry) { return entry.path == "/net/echo"; });
        };
        // The cut waits until the server has logged the echo request: by then it has acted, and
        // the client alone does not know.
        relay.cutReplyWhen([&] { return echoes() > 0; }, c.cut);

        net::Request request;
        request.method = c.method;
        request.url = relayed + "/net/echo";
        request.body = c.body;
        auto response = send(*session, request);
        if (c.repeats) {
            EXPECT_EQ(response.status, 200) << errorKind(response);
            // The first answer was cut and the second came through, so the server saw the GET
            // twice.
            EXPECT_EQ(echoes(), 2);
        } else {
            EXPECT_EQ(response.error ? response.error->kind : net::Error::Kind::Other, net::Error::Kind::OutcomeUnknown)
                << errorKind(response);
            EXPECT_EQ(echoes(), 1) << "one request on the wire";
        }
    }
    // One cut for each of the six cases. The GET's second reply is let through although its
    // condition still holds, so a cut is spent once it has been made.
    EXPECT_EQ(relay.cuts(), int(std::size(cases)));
}

// The server acts on a request and answers with a redirect; following it then fails. The request
// left: one not safe to repeat has no known outcome, however the next connection fails, and is
// never said not to have reached the server. A pinned session refuses a redirect to another port
// before connecting anywhere.
TEST_F(NetIntegrationTest, aRequestAnsweredWithARedirectWhoseNextConnectionFailsIsNotCalledUnsent)
{
    using Next = test::AnswerOnceListener::Next;
    int closedPort = 0;
    ::close(test::listenOnLoopback(1, closedPort)); // nothing listens there now
    auto const elsewhere = "http://127.0.0.1:" + std::to_string(closedPort) + "/done";
    struct Case {
        char const* why;
        char const* method;
        std::string status;
        std::string to;
        // What the connection after the answer meets: nobody listening, or a reset.
        Next next;
        bool pinned;
        net::Error::Kind expected;
    };
    // The outcome turns on whether the redirect was tried. Where a next connection was attempted
    // and failed, a POST or PUT ends as OutcomeUnknown, because the first request had been
    // answered. The pinned redirect to another port is stopped before that and has a kind of its
    // own, and the GET keeps the plain connection error.
    Case const cases[] = {
        { "303 to a closed port", "POST", "303 See Other", elsewhere, Next::refused, false, net::Error::Kind::OutcomeUnknown },
        { "307 to a closed port, the body sent again", "POST", "307 Temporary Redirect", elsewhere, Next::refused, false,
            net::Error::Kind::OutcomeUnknown },
        { "303 within the origin, which no longer listens", "POST", "303 See Other", "/done", Next::refused, true,
            net::Error::Kind::OutcomeUnknown },
        { "307 within the origin, which no longer listens", "PUT", "307 Temporary Redirect", "/done", Next::refused, true,
            net::Error::Kind::OutcomeUnknown },
        { "303 within the origin, the next connection reset", "POST", "303 See Other", "/done", Next::reset, true,
            net::Error::Kind::OutcomeUnknown },
        { "307 within the origin, the next connection reset", "POST", "307 Temporary Redirect", "/done", Next::reset, false,
            net::Error::Kind::OutcomeUnknown },
        { "pinned: 303 to a closed port is refused unfollowed", "POST", "303 See Other", elsewhere, Next::refused, true,
            net::Error::Kind::RedirectRefused },
        { "a GET may simply go again", "GET", "303 See Other", elsewhere, Next::refused, false, net::Error::Kind::CannotConnect },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // "Connection: close" forces the followed request onto a new connection, which is where
        // the listener's next step is met.
        test::AnswerOnceListener listener("HTTP/1.1 " + c.status + "\r\nLocation: " + c.to
                + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
            c.next);
        auto session = net::Session::make(c.pinned ? pinnedTo(*server) : net::Configuration {});
        net::Request request;
        request.method = c.method;
        request.url = listener.url("/approve");
        if (request.method != "GET")
            request.body = "amount=3000";
        auto response = send(*session, request);
        EXPECT_EQ(response.error ? response.error->kind : net::Error::Kind::Other, c.expected) << errorKind(response);
        EXPECT_EQ(response.status, 0);
        // Proves that the listener had read the request before the redirect failed; without it, a
        // first connection that never worked could pass for the case meant here.
        EXPECT_TRUE(listener.received().starts_with(std::string(c.method) + " /approve ")) << listener.received();
    }
}

// A server closes a connection once it has idled for its keep-alive, and a request written to it
// as it does is lost with it, never read. Forty clients, each with a kept connection, send five
// POSTs each just past that edge (the relay closes slowly, so that each would meet the close):
// every one is answered, and the server read each once.
TEST_F(NetIntegrationTest, postsSentAsTheServerClosesIdleConnectionsAreEachAnsweredOnce)
{
    using namespace std::chrono;
    constexpr auto keepAlive = milliseconds(1500);
    constexpr auto closing = milliseconds(200);
    constexpr int clients = 40;
    constexpr int postsEach = 5;
    test::ResettingRelay relay(server->port());
    relay.closeIdleConnections(keepAlive, closing);

    struct Client {
        std::shared_ptr<net::Session> session;
        // Requests sent so far, counted as each one goes out and not when it is answered.
        int sent = 0; // the first opens the connection the others meet idle
        bool waiting = false;
        // The earliest moment for the next request; set from the start time at first and then from
        // each answer.
        steady_clock::time_point due;
    };
    // Sized once and never grown, because the callbacks below keep references to its elements.
    std::vector<Client> lanes(clients);
    for (size_t index = 0; index < lanes.size(); ++index) {
        lanes[index].session = net::Session::make(pinnedTo(*server));
        // Spreads the starts over one keep-alive in steps of 37.5 ms: client 0 starts at once and
        // client 39 after 1462 ms.
        lanes[index].due = steady_clock::now() + keepAlive * int(index) / clients; // a few connecting at once
    }
    int answered = 0;
    std::vector<std::string> failures;
    // Ends the loop when an answer never comes, so the test fails on its counts and does not hang.
    auto const deadline = steady_clock::now() + seconds(60);
    for (bool done = false; !done && steady_clock::now() < deadline;) {
        // The callbacks run here, on the same thread as the loop, so the counters and the clients
        // need no lock.
        dispatch::MainQueue::main().runUntilIdle();
        done = true;
        for (auto& client : lanes) {
            // With postsEach at 5 this lets a client send while its count is 0 to 5, six requests
            // in all, and one at a time, as the next waits for the answer.
            if (!client.waiting && client.sent <= postsEach && steady_clock::now() >= client.due) {
                auto request = net::Request::get(relayUrl(relay, "/net/ping"));
                // The count is read before it is raised: the first request, at 0, stays a GET, and
                // those at 1 to 5 become POSTs.
                if (client.sent++ > 0) {
                    request.method = "POST";
                    request.url = relayUrl(relay, "/net/echo");
                    request.body = "folio=1";
                }
                client.waiting = true;
                client.session->dataTask(std::move(request), net::Validation::None, [&](net::Response const& response) {
                    if (response.status == 200)
                        ++answered;
                    else
                        failures.push_back(errorKind(response));
                    client.waiting = false;
                    // Due 1550 ms after the answer: past the 1500 ms at which the relay starts to
                    // close, and a quarter into the 200 ms it takes over it.
                    client.due = steady_clock::now() + keepAlive + closing / 4;
                });
            }
            // Stays true through the loop only if each client has sent its six requests and none
            // is still waiting.
            done = done && !client.waiting && client.sent > postsEach;
        }
        std::this_thread::sleep_for(microseconds(200));
    }
    // Forty clients with one GET and five POSTs each, so 240 answers.
    EXPECT_EQ(answered, clients * (postsEach + 1)) << "first failure: " << (failures.empty() ? "none" : failures.front());
    auto log = server->control().requests();
    // 200 POSTs in the server's log: fewer would mean one was lost, more that one was sent twice.
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto const& entry) { return entry.path == "/net/echo"; }), clients * postsEach)
        << "each read once";
    // Each client has five waits that can end in an idle close, 200 in all; at least 160 must have
    // happened, which leaves room for a few that missed it while proving that the test met the
    // situation it is about.
    EXPECT_GE(relay.idleCloses(), clients * (postsEach - 1)) << "the connections did reach the edge";
}

// A request the server takes longer than its keep-alive to answer is not an idle connection, even
// the first on a new one: whatever the server writes after the handshake must not read as a reply.
TEST_F(NetIntegrationTest, firstRequestsSlowerThanTheKeepAliveAreAnsweredOnNewConnections)
{
    test::ResettingRelay relay(server->port());
    // Shorter than the 1500 ms the slow route takes, so each request is still unanswered when the
    // keep-alive has run out.
    relay.closeIdleConnections(std::chrono::milliseconds(1000), std::chrono::milliseconds(200));
    std::vector<std::shared_ptr<net::Session>> sessions;
    std::vector<net::Response> replies;
    // A session for each request, so the twelve go out together on new connections and none waits
    // for another's.
    for (int index = 0; index < 12; ++index) {
        sessions.push_back(net::Session::make(pinnedTo(*server)));
        sessions.back()->dataTask(net::Request::get(relayUrl(relay, "/net/slow")), net::Validation::None,
            [&replies](net::Response const& response) { replies.push_back(response); });
    }
    ASSERT_TRUE(test::runMainQueueUntil([&] { return replies.size() == sessions.size(); }, 20));
    for (auto const& reply : replies)
        EXPECT_EQ(reply.status, 200) << errorKind(reply);
    // Not one connection was counted as idle, although each was silent for longer than the
    // keep-alive.
    EXPECT_EQ(relay.idleCloses(), 0);
}

TEST_F(NetIntegrationTest, cancelAndInvalidationEndRealExchanges)
{
    auto session = net::Session::make(pinnedTo(*server));
    std::optional<net::Response> cancelled;
    auto task = session->dataTask(net::Request::get(url("/net/slow")), [&](net::Response const& response) { cancelled = response; });
    // Waits until the server has the request, so the cancel meets an exchange under way and not
    // one that has yet to start.
    ASSERT_TRUE(server->control().waitForRequests(1, std::chrono::seconds(5)));
    task->cancel();
    // One second is less than the route's 1500 ms, so the callback must come from the cancel and
    // not from the reply.
    ASSERT_TRUE(test::runMainQueueUntil([&] { return cancelled.has_value(); }, 1));
    EXPECT_EQ(cancelled->error->kind, net::Error::Kind::Cancelled);

    std::optional<net::Response> running;
    session->dataTask(net::Request::get(url("/net/slow")), [&](net::Response const& response) { running = response; });
    // Two, because the log still holds the cancelled request.
    ASSERT_TRUE(server->control().waitForRequests(2, std::chrono::seconds(5)));
    session->finishTasksAndInvalidate();
    // Sent after the invalidation, while the slow request is still out: the new one is refused and
    // the old one must go on to its 200.
    auto refused = send(*session, net::Request::get(url("/net/ping")));
    EXPECT_EQ(refused.error->kind, net::Error::Kind::SessionInvalidated);
    ASSERT_TRUE(test::runMainQueueUntil([&] { return running.has_value(); }, 5));
    EXPECT_EQ(running->status, 200) << "a running request finishes";
}

TEST_F(NetIntegrationTest, parametersArriveAsTheServerReadsThem)
{
    Dict const parameters = { { "folio", "12/3 &x" }, { "units", 5 }, { "nominee", true } };
    struct Case {
        std::string method;
        net::ParameterEncoding encoding;
        Dict expected;
    };
    // A form carries text alone, so 5 arrives as "5" and true as "1"; JSON keeps the types, and
    // those cases expect the parameters unchanged. The folio with its slash, space and ampersand
    // would come apart without proper escaping.
    Dict const asForm = { { "folio", "12/3 &x" }, { "units", "5" }, { "nominee", "1" } };
    Case const cases[] = {
        { "GET", net::ParameterEncoding::URL, asForm },
        { "DELETE", net::ParameterEncoding::URL, asForm },
        { "POST", net::ParameterEncoding::URL, asForm },
        { "PUT", net::ParameterEncoding::URL, asForm },
        { "POST", net::ParameterEncoding::JSON, parameters },
        { "GET", net::ParameterEncoding::JSON, parameters },
    };
    auto session = net::Session::make(pinnedTo(*server));
    for (auto const& c : cases) {
        SCOPED_TRACE(c.method + (c.encoding == net::ParameterEncoding::JSON ? " JSON" : " URL"));
        auto response = send(*session, net::Request::make(c.method, url("/net/echo"), &parameters, c.encoding));
        ASSERT_EQ(response.status, 200) << errorKind(response);
        auto echo = dict::parse(response.body).value_or(Dict());
        EXPECT_EQ(dict::string(echo, "method"), c.method);
        EXPECT_EQ(dict::object(echo, "params"), c.expected);
    }
}

TEST_F(NetIntegrationTest, theWireCarriesExactlyTheRequestsMethodHeadersAndBody)
{
    test::RawListener listener;
    Dict const parameters = { { "folio", "12/3" } };
    net::Configuration configuration;
    // Cleared so that headers meant for a whole session do not mix with the request's own on the
    // wire.
    configuration.additionalHeaders = {};
    auto session = net::Session::make(configuration);
    auto request = net::Request::make("GET", listener.url("/echo"), &parameters, net::ParameterEncoding::JSON,
                                      { { "Authorization", " " }, { "app-type", "M" } });
    auto response = send(*session, std::move(request));
    ASSERT_EQ(response.status, 200) << errorKind(response);

    auto const& wire = listener.received();
    // JSON parameters travel in the body even for a GET, so the request line has no query.
    EXPECT_TRUE(wire.starts_with("GET /echo HTTP/1.1\r\n")) << wire;
    EXPECT_NE(wire.find("\r\nContent-Type: application/json\r\n"), std::string::npos) << wire;
    EXPECT_NE(wire.find("\r\napp-type: M\r\n"), std::string::npos) << wire;
    EXPECT_NE(wire.find("\r\nAuthorization:"), std::string::npos) << "a blank value is still sent";
    // libcurl can add this header by itself to a request with a body, and it would make the client
    // wait for an interim reply.
    EXPECT_EQ(wire.find("Expect:"), std::string::npos) << wire;
    EXPECT_EQ(wire.find("Cookie"), std::string::npos) << wire;
    // The body must follow the blank line directly and end the request, with the slash in 12/3 not
    // escaped.
    EXPECT_TRUE(wire.ends_with("\r\n\r\n{\"folio\":\"12/3\"}")) << wire;
}

TEST_F(NetIntegrationTest, multipartUploadsArriveWholeFromMemoryAndFromATemporaryFile)
{
    // A folder of our own for temporary files, so that other test processes cannot disturb it.
    auto temporary = fs::temp_directory_path() / ("net-upload-test-" + std::to_string(getpid()));
    fs::create_directories(temporary);
    // Copied into a string, because the pointer getenv returns may no longer hold after the setenv
    // below.
    std::string previousTemporary = getenv("TMPDIR") ? getenv("TMPDIR") : "";
    setenv("TMPDIR", temporary.c_str(), 1);

    // Filled by the route's handler and read by the test on another thread, hence the mutex.
    struct Received {
        std::mutex mutex;
        std::vector<server::FilePart> parts;
        bool streamedFromFile = false; // a temporary file existed while the request was in flight
    };
    // Shared and captured by value, since the route stays on the suite's server after this test
    // has returned.
    auto received = std::make_shared<Received>();
    server->router().add("POST", "/net/upload", [received, temporary](server::Request const& request) {
        std::lock_guard lock(received->mutex);
        received->parts = request.files;
        // Looked at inside the handler, while the client is still waiting for its reply and its
        // temporary file, if it made one, must still be there.
        received->streamedFromFile = !fs::is_empty(temporary);
        return server::Response::json(200, Dict { { "status", true } });
    });

    auto configuration = pinnedTo(*server);
    // With 64 KiB as the limit, the 20 KiB image stays in memory and the one of 3 MiB goes through
    // a file, so the loop takes both ways.
    configuration.multipartMemoryThreshold = 64 * 1024;
    auto session = net::Session::make(configuration);
    for (size_t size : { size_t(20 * 1024), size_t(3 * 1024 * 1024) }) {
        SCOPED_TRACE(size);
        std::string jpeg(size, '\0');
        // The bytes repeat every 251, a length that does not divide the usual block sizes, so a
        // block lost or moved changes the content. Index 35 gives 245, and index 36 wraps round to
        // 252 % 251 = 1.
        for (size_t index = 0; index < size; ++index)
            jpeg[index] = char(index * 7 % 251);
        net::MultipartFormData form;
        form.append(jpeg, "file", "image.jpeg", "image/jpeg");
        std::optional<net::Response> reply;
        session->upload(form, url("/net/upload"), { { "Authorization", "Bearer t" } }, [&](net::Response const& response) { reply = response; });
        ASSERT_TRUE(test::runMainQueueUntil([&] { return reply.has_value(); }, 20));
        EXPECT_EQ(reply->status, 200) << errorKind(*reply);

        std::lock_guard lock(received->mutex);
        EXPECT_EQ(received->streamedFromFile, size > configuration.multipartMemoryThreshold);
        ASSERT_EQ(received->parts.size(), 1u);
        auto const& part = received->parts.front();
        EXPECT_EQ(part.name, "file");
        EXPECT_EQ(part.filename, "image.jpeg");
        EXPECT_EQ(part.contentType, "image/jpeg");
        EXPECT_EQ(part.content.size(), jpeg.size());
        // Compared inside EXPECT_TRUE so that a failure does not print megabytes of binary.
        EXPECT_TRUE(part.content == jpeg);
    }
    // Runs what is still queued after the last reply, so that a removal posted there is done
    // before the folder is checked.
    dispatch::MainQueue::main().runUntilIdle();
    EXPECT_TRUE(fs::is_empty(temporary)) << "the temporary file is removed after the upload";
    // The variable belongs to the whole process, so it is put back for the tests that follow; one
    // that was unset or empty before is unset again.
    if (previousTemporary.empty())
        unsetenv("TMPDIR");
    else
        setenv("TMPDIR", previousTemporary.c_str(), 1);
    fs::remove_all(temporary);
}

TEST_F(NetIntegrationTest, thePlainDefaultSessionReturnsBytes)
{
    server::StandInServer::Options options;
    // Plain HTTP, so no certificate plays a part and the default session can be used as it is.
    options.https = false;
    server::StandInServer plain(test::onTheTestDay(options));
    plain.start();
    // The length is given because the bytes contain a zero: without it the string would end there,
    // after 8 of the 10.
    std::string bytes("\x89PNG\r\n\x1A\n\x00\x01", 10);
    plain.router().add("GET", "/net/image", [bytes](server::Request const&) { return server::Response::text(200, bytes, "image/png"); });

    auto response = send(*net::Session::defaultSession(), net::Request::get(plain.baseUrl() + "/net/image"));
    EXPECT_EQ(response.status, 200) << errorKind(response);
    EXPECT_TRUE(response.body == bytes);
}

}

namespace {

TEST_F(NetIntegrationTest, theRequestsReaderRunsOnTheWorkerAndTheMainThreadGetsItsValue)
{
    auto session = net::Session::make(pinnedTo(*server));
    auto request = net::Request::get(url("/net/ping"));
    // Shared with the reader, which runs on another thread. A default id stands for no thread, so
    // a value other than that shows that the reader ran.
    auto readOn = std::make_shared<std::thread::id>();
    request.readBody = [readOn](net::Response const& response) -> std::shared_ptr<void> {
        *readOn = std::this_thread::get_id();
        return std::make_shared<Dict>(dict::parse(response.body).value_or(Dict()));
    };
    auto response = send(*session, request);
    ASSERT_NE(response.parsed, nullptr);
    // The value travels as a shared_ptr<void>, so the cast has to name the very type the reader
    // made, here Dict.
    EXPECT_EQ(dict::string(*std::static_pointer_cast<Dict>(response.parsed), "message"), "pong");
    EXPECT_NE(*readOn, std::thread::id());
    EXPECT_NE(*readOn, std::this_thread::get_id()) << "read off the main thread";

    // A copy of the request, reader included, with just the address changed to a port where no one
    // is expected to listen; an empty parsed value then means that the reader was not used.
    auto failed = send(*session, [&] {
        auto toNobody = request;
        toNobody.url = "https://127.0.0.1:1/net/ping";
        return toNobody;
    }());
    EXPECT_TRUE(failed.error.has_value());
    EXPECT_EQ(failed.parsed, nullptr) << "no reply, nothing read";
}

TEST_F(NetIntegrationTest, aPinnedSessionFollowsNoRedirectOffItsOrigin)
{
    server::StandInServer other(test::onTheTestDay({}));
    other.start();
    other.router().add("POST", "/net/ping", [](server::Request const&) { return server::Response::json(200, Dict::object()); });
    other.router().add("GET", "/net/ping", [](server::Request const&) { return server::Response::json(200, Dict::object()); });
    // Both certificates are trusted, so a redirect to the other server would get through the TLS
    // check if it were followed; what stops it must be the rule about the origin.
    auto bundle = fs::path(server->dataDir()) / "both-for-redirects.pem";
    std::ofstream(bundle) << readFile(server->certificatePemPath()) << readFile(other.certificatePemPath());
    auto configuration = pinnedTo(*server);
    configuration.caFile = bundle.string();
    auto session = net::Session::make(configuration);
    auto port = std::to_string(server->port());

    struct Case {
        char const* why;
        std::string method;
        std::string status;
        std::string to;
    };
    // The rows leave the origin by its port, its host or its scheme. The last two still name the
    // same machine and port, and that does not make them the same origin.
    Case const cases[] = {
        { "another port, the body re-sent by a 307", "POST", "307", other.baseUrl() + "/net/ping" },
        { "another port by a 308", "POST", "308", other.baseUrl() + "/net/ping" },
        { "another port by a 302", "GET", "302", other.baseUrl() + "/net/ping" },
        { "another host, same port", "GET", "302", "https://localhost:" + port + "/net/ping" },
        { "plain HTTP, same host and port", "GET", "301", "http://127.0.0.1:" + port + "/net/ping" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        server->control().clearRequests();
        net::Request request;
        request.method = c.method;
        // Encoded so that the colon and slashes of the target arrive as part of one query value.
        request.url = url("/net/redirect?status=" + c.status + "&to=" + net::percentEncodePathSegment(c.to));
        if (c.method == "POST")
            request.body = "refresh_token=R1";
        auto response = send(*session, request, net::Validation::SuccessfulStatus);
        EXPECT_EQ(response.error ? response.error->kind : net::Error::Kind::Other, net::Error::Kind::RedirectRefused)
            << "known never to have gone there: " << errorKind(response);
        EXPECT_EQ(response.status, 0);
        EXPECT_TRUE(other.control().requests().empty()) << "nothing reaches the other origin";
        // Matters most for the rows that point back to this same server: a redirect that had been
        // followed would add a second entry here.
        EXPECT_EQ(server->control().requests().size(), 1u) << "the redirect alone";
    }

    // The encoded target is /net/ping, a location without host or scheme, so it stays with the
    // server that answered.
    auto sameOrigin = net::Request::get(url("/net/redirect?status=307&to=%2Fnet%2Fping"));
    auto followed = send(*session, sameOrigin, net::Validation::SuccessfulStatus);
    EXPECT_EQ(errorKind(followed), "none");
    EXPECT_EQ(followed.status, 200) << "a redirect within the origin is followed";
}

}
