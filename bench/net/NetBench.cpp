// One data request over a kept HTTPS connection: through net::Session, and with bare libcurl.
#include "platform/dispatch/MainQueue.h"
#include "platform/json/Dict.h"
#include "platform/net/Request.h"
#include "platform/net/Response.h"
#include "platform/net/Session.h"
#include "server/Router.h"
#include "server/StandInServer.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace {

// Opened as binary because the DER certificate is not text. A file that cannot be opened gives an
// empty string.
std::string readFile(std::string const& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The stand-in server leaves Nagle's algorithm on, so a reply written in two pieces waits for
// the client's delayed ACK (about 40 ms) and hides what the clients cost. The server runs in this
// process: turn it off on every open TCP socket once the connections are up.
void disableNagleOnEverySocket()
{
    // Each entry is named after an open descriptor's number, so this finds the sockets of both the
    // clients and the server in this process.
    for (auto const& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        int descriptor = std::atoi(entry.path().filename().c_str());
        int type = 0;
        socklen_t length = sizeof type;
        // `getsockopt` fails for files and other descriptors that are no sockets, which skips
        // them; datagram sockets are skipped by their type.
        if (getsockopt(descriptor, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_STREAM)
            continue;
        int on = 1;
        setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
}

/// A small envelope, as a typical data endpoint answers.
Dict smallEnvelope()
{
    return Dict { { "status", true },
                  { "message", "Success" },
                  { "data", { { "folioNumber", "1234567/89" }, { "units", 1523.456 }, { "nav", 25.5 }, { "schemeName", "Flexi Cap Fund - Growth" } } } };
}

// Declared early because the server's route below needs it; the definition follows further down.
std::string megabyteEnvelope();

server::StandInServer& benchServer()
{
    // Started on first use and then shared by all the benchmarks that need it, so they measure
    // against the same server and its start is not repeated.
    static std::unique_ptr<server::StandInServer> server = [] {
        auto started = std::make_unique<server::StandInServer>(server::StandInServer::Options {});
        started->start();
        started->router().add("GET", "/bench/envelope", [](server::Request const&) { return server::Response::json(200, smallEnvelope()); });
        started->router().add("GET", "/bench/megabyte", [](server::Request const&) {
            // Made once, on the first request for it. Later requests reuse the text, so building
            // it does not count towards them.
            static std::string const body = megabyteEnvelope();
            return server::Response::text(200, body, "application/json");
        });
        return started;
    }();
    return *server;
}

std::string envelopeUrl()
{
    return benchServer().baseUrl() + "/bench/envelope";
}

class SessionClient {
public:
    SessionClient()
    {
        auto& server = benchServer();
        net::Configuration configuration;
        // The server's certificate is given twice: its DER bytes pinned for the host, and the PEM
        // file as the authority that the chain is checked against.
        configuration.pinnedCertificates["127.0.0.1"] = readFile(server.certificateDerPath());
        configuration.caFile = server.certificatePemPath();
        session_ = net::Session::make(configuration);
        request_ = net::Request::get(envelopeUrl(), { { "Authorization", "Bearer benchmark" }, { "app-type", "M" } });
        // Makes the benchmark's thread the main queue's thread, since `fetch` runs the queue on
        // it.
        dispatch::MainQueue::main().adoptCurrentThread();
    }

    // Turns the asynchronous request into a blocking one: `run` keeps the queue going until the
    // callback stops it. That is also why the callback may hold `bytes` by reference.
    size_t fetch()
    {
        auto& queue = dispatch::MainQueue::main();
        size_t bytes = 0;
        session_->dataTask(request_, net::Validation::SuccessfulStatus, [&bytes, &queue](net::Response const& response) {
            if (response.error)
                throw std::runtime_error("request failed: " + response.error->message);
            bytes = response.body.size();
            queue.stop();
        });
        queue.run();
        return bytes;
    }

private:
    std::shared_ptr<net::Session> session_;
    net::Request request_;
};

// The write callback that libcurl calls for each piece of the body. It must return the full number
// of bytes, as libcurl takes any other count for an error and ends the transfer.
size_t appendBody(char* data, size_t size, size_t count, void* context)
{
    static_cast<std::string*>(context)->append(data, size * count);
    return size * count;
}

/// The same request with one reused easy handle: the floor any client on libcurl can reach.
class BareCurlClient {
public:
    BareCurlClient()
    {
        auto& server = benchServer();
        url_ = envelopeUrl();
        caFile_ = server.certificatePemPath();
        easy_ = curl_easy_init();
        // The same fields the session sends: its default set, then the request's own.
        for (auto const& [name, value] : net::Configuration::defaultHeaders())
            headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
        // `curl_slist_append` copies the text and returns the list's head, so the result has to be
        // stored again after each call.
        headers_ = curl_slist_append(headers_, "Authorization: Bearer benchmark");
        headers_ = curl_slist_append(headers_, "app-type: M");
        curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());
        curl_easy_setopt(easy_, CURLOPT_CAINFO, caFile_.c_str());
        // libcurl does not copy this list, so it has to live as long as the handle may use it; the
        // destructor frees it.
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, appendBody);
        // The handle keeps the address of `body_`, so this object must stay where it was built.
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &body_);
        curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, ""); // decodes what the header above accepts
    }
    ~BareCurlClient()
    {
        curl_slist_free_all(headers_);
        curl_easy_cleanup(easy_);
    }

    size_t fetch()
    {
        // Emptied first because `appendBody` only adds; otherwise each size would include the
        // replies before it.
        body_.clear();
        if (auto code = curl_easy_perform(easy_); code != CURLE_OK)
            throw std::runtime_error(curl_easy_strerror(code));
        return body_.size();
    }

private:
    std::string url_;
    std::string caFile_;
    std::string body_;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
};

void dataRequestThroughSession(benchmark::State& state)
{
    SessionClient client;
    client.fetch(); // connects once; every timed request reuses the connection
    // Comes after the first fetch because the connection's sockets must already exist to be
    // changed.
    disableNagleOnEverySocket();
    for (auto _ : state)
        benchmark::DoNotOptimize(client.fetch());
}
BENCHMARK(dataRequestThroughSession)->Unit(benchmark::kMicrosecond);

void dataRequestBareCurl(benchmark::State& state)
{
    BareCurlClient client;
    client.fetch();
    disableNagleOnEverySocket();
    for (auto _ : state)
        benchmark::DoNotOptimize(client.fetch());
}
BENCHMARK(dataRequestBareCurl)->Unit(benchmark::kMicrosecond);

// Both clients in turn, so that both see the same server and machine load; reports the ratio.
void sessionOverBareCurl(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    SessionClient session;
    BareCurlClient bare;
    session.fetch();
    bare.fetch();
    disableNagleOnEverySocket();
    // Timed by hand, since the benchmark's own time covers both fetches of a pass together.
    Clock::duration sessionTime {};
    Clock::duration bareTime {};
    for (auto _ : state) {
        auto start = Clock::now();
        benchmark::DoNotOptimize(session.fetch());
        auto middle = Clock::now();
        benchmark::DoNotOptimize(bare.fetch());
        auto end = Clock::now();
        sessionTime += middle - start;
        bareTime += end - middle;
    }
    // Turns the totals into an average per pass. With 300 µs for the session and 200 µs for bare
    // curl, the ratio is 1.5.
    auto iterations = double(state.iterations());
    auto microseconds = [iterations](Clock::duration total) {
        return std::chrono::duration<double, std::micro>(total).count() / iterations;
    };
    state.counters["session_us"] = microseconds(sessionTime);
    state.counters["bare_curl_us"] = microseconds(bareTime);
    state.counters["ratio"] = microseconds(sessionTime) / microseconds(bareTime);
}
BENCHMARK(sessionOverBareCurl)->Unit(benchmark::kMicrosecond);

/// About 1 MB: a page of holdings in the server's envelope.
std::string megabyteEnvelope()
{
    auto holdings = Dict::array();
    std::string text;
    // Dumping the whole list is costly, so the size is checked only every 256 rows, at 1, 257, 513
    // rows and so on. The loop ends after the first check that finds a million bytes or more.
    for (int index = 0; text.size() < 1'000'000; ++index) {
        holdings.push_back({ { "folioNumber", "1234567/" + std::to_string(index) },
                             { "schemeCode", "FCG" + std::to_string(index % 97) },
                             { "schemeName", "Flexi Cap Fund - Direct Plan - Growth Option" },
                             { "units", 1523.456 + index },
                             { "nav", 25.5 + index % 13 },
                             { "currentValue", 38848.13 * (index % 7 + 1) },
                             { "navDate", "01-Dec-2026" },
                             { "isFavourite", index % 2 == 0 } });
        if (index % 256 == 0)
            text = Dict { { "status", true }, { "message", "Success" }, { "data", { { "holdings", holdings } } } }.dump();
    }
    return Dict { { "status", true }, { "message", "Success" }, { "data", { { "holdings", holdings } } } }.dump();
}

void parseMegabyteEnvelope(benchmark::State& state)
{
    auto text = megabyteEnvelope();
    for (auto _ : state) {
        auto envelope = dict::parse(text);
        // The members are read as well as parsed, and handed to `DoNotOptimize` so that the work
        // is not dropped.
        bool status = envelope && dict::boolean(*envelope, "status").value_or(false);
        auto data = envelope ? dict::object(*envelope, "data") : Dict();
        benchmark::DoNotOptimize(status);
        benchmark::DoNotOptimize(data);
    }
    // Lets the library report throughput in bytes per second beside the time.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    state.counters["envelope_bytes"] = double(text.size());
}
BENCHMARK(parseMegabyteEnvelope)->Unit(benchmark::kMillisecond);

/// One row of the megabyte reply, as a data controller's reader would make it.
struct Holding {
    std::string folioNumber;
    std::string schemeCode;
    std::string schemeName;
    double units = 0;
    double nav = 0;
    double currentValue = 0;
    std::string navDate;
    bool isFavourite = false;
};

/// The envelope and its rows read as the app's typed request reads them.
std::shared_ptr<void> readHoldings(net::Response const& response)
{
    auto envelope = dict::parse(response.body);
    if (!envelope)
        return nullptr;
    auto holdings = std::make_shared<std::vector<Holding>>();
    // Must stay in scope through the loop, as `rows` points into it.
    auto const data = dict::object(*envelope, "data");
    auto const* rows = dict::member(data, "holdings");
    if (!rows || !rows->is_array())
        return holdings;
    holdings->reserve(rows->size());
    for (auto const& row : *rows) {
        // A value that cannot be read falls back to an empty string, 0 or false, so one incomplete
        // row does not lose the others.
        holdings->push_back({ dict::string(row, "folioNumber").value_or(""), dict::string(row, "schemeCode").value_or(""),
            dict::string(row, "schemeName").value_or(""), dict::number(row, "units").value_or(0), dict::number(row, "nav").value_or(0),
            dict::number(row, "currentValue").value_or(0), dict::string(row, "navDate").value_or(""),
            dict::boolean(row, "isFavourite").value_or(false) });
    }
    return holdings;
}

// Counts only CPU time used by the calling thread: waiting in the queue and work on other threads
// add nothing. 1 s and 500,000 ns give 1000.5 ms.
double threadMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

/// The main thread's CPU time for one 1 MB reply, from the request to the typed rows in hand
/// (and let go): with the rows read on the transport's worker, and, for comparison, on the
/// main thread as before. The budget is 2 ms, an eighth of a frame.
void mainThreadPerMegabyteReply(benchmark::State& state)
{
    bool const onWorker = state.range(0) == 1;
    auto& server = benchServer();
    net::Configuration configuration;
    configuration.pinnedCertificates["127.0.0.1"] = readFile(server.certificateDerPath());
    configuration.caFile = server.certificatePemPath();
    auto session = net::Session::make(configuration);
    auto request = net::Request::get(server.baseUrl() + "/bench/megabyte", { { "Authorization", "Bearer benchmark" } });
    // With `readBody` set, the typed rows arrive ready in `response.parsed`; without it, the
    // callback below reads them itself on the main thread.
    if (onWorker)
        request.readBody = readHoldings;
    auto& queue = dispatch::MainQueue::main();
    queue.adoptCurrentThread();
    size_t rows = 0;
    auto fetch = [&] {
        session->dataTask(request, net::Validation::SuccessfulStatus, [&](net::Response const& response) {
            if (response.error)
                throw std::runtime_error("request failed: " + response.error->message);
            auto parsed = onWorker ? response.parsed : readHoldings(response);
            // Both ways give the same type, so one cast serves both. The rows are let go when the
            // callback returns, inside the measured time.
            rows = parsed ? std::static_pointer_cast<std::vector<Holding>>(parsed)->size() : 0;
            queue.stop();
        });
        queue.run();
    };
    // Not measured: it opens the connection and has the server build its megabyte body if that has
    // not happened yet.
    fetch();
    disableNagleOnEverySocket();
    double mainThread = 0;
    for (auto _ : state) {
        auto start = threadMilliseconds();
        fetch();
        mainThread += threadMilliseconds() - start;
    }
    // This average is the figure to hold against the budget; the library's own time also includes
    // the wait for the server.
    state.counters["main_thread_ms"] = mainThread / double(state.iterations());
    // Shows that rows were really read; both variants should report the same number.
    state.counters["rows"] = double(rows);
}
// Runs with the rows read on the worker first, then on the main thread.
BENCHMARK(mainThreadPerMegabyteReply)->Arg(1)->Arg(0)->ArgName("readOnWorker")->Unit(benchmark::kMillisecond);

}
