// The app's own HTTP client against raw replies and TLS servers on loopback.
#include "tools/httpstream/HttpClient.h"

#include "server/Certificate.h"
#include "tests/support/RawListener.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

using namespace std::chrono_literals;

namespace {

using httpstream::HttpClient;
using httpstream::HttpRequest;

// Sends requests with HttpClient and compares the result, or the failure, with what a listener or
// TLS server was set up to answer. getOf builds the basic request with short time-outs, and each
// test changes the fields it is about: the body's cap, the callbacks, the headers or the trust.
// RawListener plays back a fixed reply byte by byte as written, so malformed framing can be tried
// as easily as good framing. A failed request shows as an empty optional; a reply with an error
// status or an empty body is still a success.
HttpRequest getOf(std::string url)
{
    HttpRequest request;
    request.url = std::move(url);
    // Two seconds are ample on loopback and keep a case whose server falls silent from holding up
    // the run; the tests about waiting set their own read time-out.
    request.connectTimeout = 2s;
    request.readTimeout = 2s;
    return request;
}

}

TEST(HttpClient, readsEachFramingOfTheBodyAndFailsOnWhatIsMalformed)
{
    struct Case {
        char const* name;
        std::string reply;
        std::optional<std::string> body; // nothing: the request fails
        int status = 200;
        char const* kind = ""; // the X-Kind header's value
    };
    std::string const ok = "HTTP/1.1 200 OK\r\n";
    std::string const chunked = ok + "Transfer-Encoding: chunked\r\n\r\n";
    // In the chunked success the sizes 5 and 7 give "hello" and ", world", 12 bytes, with the
    // extension after the size and the trailer after the last chunk left out of the body. The
    // overflowing size has more than sixteen hex digits, so it cannot fit in 64 bits. Where the
    // lengths disagree, the six bytes that arrive match the second length, and the request must
    // fail all the same.
    Case const cases[] = {
        { "sized", ok + "Content-Length: 5\r\nX-Kind: sized\r\n\r\nhello", "hello", 200, "sized" },
        { "chunked, with an extension and a trailer", chunked + "5;name=value\r\nhello\r\n7\r\n, world\r\n0\r\nTrailer: t\r\n\r\n", "hello, world" },
        { "until the close", "HTTP/1.0 200 OK\r\nX-Kind: plain\r\n\r\nto the end", "to the end", 200, "plain" },
        { "an interim head skipped", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone", "gone", 404 },
        { "no body for 204", "HTTP/1.1 204 No Content\r\n\r\nstray", "", 204 },
        { "status not three digits", "HTTP/1.1 2x0 OK\r\nContent-Length: 0\r\n\r\n", std::nullopt },
        { "not HTTP", "ICY 200 OK\r\nContent-Length: 0\r\n\r\n", std::nullopt },
        { "header without a colon", ok + "Broken\r\nContent-Length: 0\r\n\r\n", std::nullopt },
        { "head too large", ok + "X-Big: " + std::string(70'000, 'a') + "\r\n\r\n", std::nullopt },
        { "negative length", ok + "Content-Length: -1\r\n\r\n", std::nullopt },
        { "lengths disagree", ok + "Content-Length: 5\r\nContent-Length: 6\r\n\r\nhello!", std::nullopt },
        { "body cut short", ok + "Content-Length: 10\r\n\r\nshort", std::nullopt },
        { "chunk size not hex", chunked + "zz\r\nhello\r\n0\r\n\r\n", std::nullopt },
        { "chunk size overflows", chunked + "1000000000000000000\r\nhello\r\n0\r\n\r\n", std::nullopt },
        { "chunk longer than its size", chunked + "5\r\nhello!!\r\n0\r\n\r\n", std::nullopt },
        { "chunks cut short", chunked + "5\r\nhello\r\n", std::nullopt },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        test::RawListener listener(c.reply);
        auto response = HttpClient().send(getOf(listener.url("/page")));
        // An empty body and a failure differ here: the 204 case expects a present response whose
        // body is "", while a malformed reply expects none at all.
        ASSERT_EQ(response.has_value(), c.body.has_value());
        if (!response)
            continue;
        EXPECT_EQ(response->status, c.status);
        EXPECT_EQ(response->body, *c.body);
        // Cases without an X-Kind header expect the empty string, which is what a missing header
        // reads as.
        EXPECT_EQ(response->headers.value("x-kind"), c.kind) << "names compare without case";
    }
}

// A collected body stops at its cap however it is framed; a stream read piece by piece has none.
TEST(HttpClient, aCollectedBodyPastItsCapFailsTheRequest)
{
    std::string const ok = "HTTP/1.1 200 OK\r\n";
    struct Case {
        char const* name;
        std::string reply;
        bool read;
    };
    // Against the cap of 16 set below, 16 bytes pass and 17 do not. The chunked reply has two
    // chunks of 9, each under the cap, that make 18 together, so it is the running total that
    // counts and not the size of a chunk.
    Case const cases[] = {
        { "sized, at the cap", ok + "Content-Length: 16\r\n\r\n" + std::string(16, 'a'), true },
        { "sized, one past it", ok + "Content-Length: 17\r\n\r\n" + std::string(17, 'a'), false },
        { "announced far past it, nothing sent", ok + "Content-Length: 999999999\r\n\r\n", false },
        { "chunked past it", ok + "Transfer-Encoding: chunked\r\n\r\n9\r\naaaaaaaaa\r\n9\r\naaaaaaaaa\r\n0\r\n\r\n", false },
        { "until the close, past it", "HTTP/1.0 200 OK\r\n\r\n" + std::string(17, 'a'), false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        test::RawListener listener(c.reply);
        auto request = getOf(listener.url("/"));
        request.maximumBody = 16;
        auto response = HttpClient().send(request);
        EXPECT_EQ(response.has_value(), c.read);
    }
    test::RawListener streamed(ok + "Content-Length: 17\r\n\r\n" + std::string(17, 'a'));
    auto request = getOf(streamed.url("/"));
    request.maximumBody = 16;
    size_t seen = 0;
    // The data may come in pieces of any size, so the sizes are added up; the same 17 bytes that
    // failed above must all get here.
    request.onData = [&](std::string_view data) {
        seen += data.size();
        return true;
    };
    EXPECT_TRUE(HttpClient().send(request));
    EXPECT_EQ(seen, 17u);
}

TEST(HttpClient, sendsTheMethodHeadersAndBodyWithItsOwnFraming)
{
    test::RawListener listener;
    // There is no slash before the query, so the expected request line supplies one, and the
    // fragment is not sent: "?q=1#fragment" becomes "/?q=1".
    auto request = getOf(listener.url("?q=1#fragment"));
    request.method = "POST";
    // The caller's Connection header does not reach the wire, where the client's own "Connection:
    // close" stands instead; the other two pass through in their order.
    request.headers = { { "Content-Type", "text/plain" }, { "Connection", "keep-alive" }, { "X-Note", "kept" } };
    request.body = "the body";
    auto response = HttpClient().send(request);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->body, "{}");
    // The whole request is compared as one text, so a header added, lost or moved fails the test;
    // Content-Length is 8 for "the body".
    EXPECT_EQ(listener.received(),
              "POST /?q=1 HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(listener.port())
                  + "\r\nAccept: */*\r\nContent-Type: text/plain\r\nX-Note: kept\r\nContent-Length: 8\r\nConnection: close\r\n\r\nthe body");

    request.headers = { { "X-Injected", "a\r\nEvil: yes" } };
    EXPECT_FALSE(HttpClient().send(request)) << "a line break in a value would start a header of the caller's making";
}

TEST(HttpClient, aSilenceLongerThanTheReadTimeoutFailsTheRequest)
{
    // Ten bytes are announced and four sent, and the connection stays open, so neither a full body
    // nor an end of stream can finish the read: the time-out has to.
    test::RawListener listener("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf", /*holdOpen=*/true);
    auto request = getOf(listener.url("/"));
    request.readTimeout = 200ms;
    auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(HttpClient().send(request));
    auto waited = std::chrono::steady_clock::now() - started;
    // The lower bound leaves some slack under the 200 ms. The upper one lies below the 2 s that
    // getOf sets, so a request that ignored its own time-out would be noticed.
    EXPECT_GE(waited, 150ms);
    EXPECT_LT(waited, 1500ms);
}

TEST(HttpClient, stopFromAnotherThreadEndsAStreamAtOnceAndEveryLaterRequest)
{
    // One chunk of 7 bytes, "data:1" and its line feed, without a closing chunk: the stream is
    // still going when the stop comes.
    test::RawListener listener("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nTransfer-Encoding: chunked\r\n\r\n7\r\ndata:1\n\r\n",
                               /*holdOpen=*/true);
    auto request = getOf(listener.url("/stream"));
    // Far longer than the one second allowed after the stop, so the time-out cannot be what ends
    // the read.
    request.readTimeout = 30s;
    std::string type;
    std::promise<std::string> firstData;
    request.onHead = [&](int status, httpstream::HttpHeaders const& headers) {
        type = headers.value("content-type");
        return status == 200;
    };
    request.onData = [&](std::string_view data) {
        firstData.set_value(std::string(data));
        return true;
    };
    HttpClient client;
    // The future is declared after the client and the request, so it is destroyed first, and its
    // destructor waits for send to return; an assertion that leaves the test early does not pull
    // them from under the worker.
    auto result = std::async(std::launch::async, [&] { return client.send(request); });
    auto data = firstData.get_future();
    ASSERT_EQ(data.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(data.get(), "data:1\n");
    // Needs no lock: the worker wrote it before it set the promise, and get() above has
    // synchronised with that.
    EXPECT_EQ(type, "text/event-stream");

    client.stop();
    ASSERT_EQ(result.wait_for(1s), std::future_status::ready) << "the read waiting for the server ends with the stop";
    EXPECT_FALSE(result.get());
    // The callback is dropped because its promise already has a value, and setting it a second
    // time would throw.
    request.onData = nullptr;
    EXPECT_FALSE(client.send(request));
}

TEST(HttpClient, overTlsTrustsThePinnedCertificateForItsNamesOnly)
{
    test::TemporaryFolder folder;
    auto files = server::ensureCertificate(folder.path().string(), "pinned");
    // Two servers with the same certificate (for localhost and 127.0.0.1): one at an address it
    // does not name.
    struct Server {
        Server(server::CertificateFiles const& files, char const* address)
            : https(files.certificatePemPath.c_str(), files.keyPemPath.c_str())
        {
            https.Get("/", [](httplib::Request const&, httplib::Response& response) { response.set_content("secure", "text/plain"); });
            // Bound on the constructing thread, so the port is known when the constructor returns;
            // the thread runs just the accept loop.
            port = https.bind_to_any_port(address);
            thread = std::thread([this] { https.listen_after_bind(); });
        }
        ~Server()
        {
            // The stop makes listen_after_bind return, and the join has to come before the members
            // go, since the thread uses https.
            https.stop();
            thread.join();
        }
        httplib::SSLServer https;
        int port = 0;
        std::thread thread;
    };
    Server const named(files, "127.0.0.1");
    Server const unnamed(files, "127.0.0.2");
    ASSERT_TRUE(named.port > 0 && unnamed.port > 0);
    // Adds the certificate to the store that the client's TLS context checks against. The lambda
    // returns nothing, as ASSERT_NE requires of the function it stands in.
    auto pinned = [&](ssl_ctx_st* context) {
        X509_STORE* store = SSL_CTX_get_cert_store(context);
        FILE* file = std::fopen(files.certificatePemPath.c_str(), "r");
        ASSERT_NE(file, nullptr);
        X509* certificate = PEM_read_X509(file, nullptr, nullptr, nullptr);
        std::fclose(file);
        X509_STORE_add_cert(store, certificate);
        // The store holds a reference of its own, so this one is released here.
        X509_free(certificate);
    };
    struct Case {
        char const* name;
        std::string host;
        Server const& server;
        bool pin;
        bool verify;
        bool accepted;
    };
    Case const cases[] = {
        { "pinned, by host name", "localhost", named, true, true, true },
        { "pinned, by address", "127.0.0.1", named, true, true, true },
        { "the system's trust only", "127.0.0.1", named, false, true, false },
        { "pinned, at an address it does not name", "127.0.0.2", unnamed, true, true, false },
        { "not verified", "127.0.0.2", unnamed, false, false, true },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = getOf("https://" + c.host + ":" + std::to_string(c.server.port) + "/");
        request.verifyCertificate = c.verify;
        if (c.pin)
            request.configureTrust = pinned;
        auto response = HttpClient().send(request);
        ASSERT_EQ(response.has_value(), c.accepted);
        EXPECT_EQ(response ? response->body : "", c.accepted ? "secure" : "");
    }
}
