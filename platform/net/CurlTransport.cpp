#include "platform/net/CurlTransport.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/net/Configuration.h"
#include "platform/net/Request.h"
#include "platform/net/Response.h"
#include "platform/net/TemporaryFile.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace net {

// Outside the unnamed namespace: CurlTransport::Worker, which has linkage, holds transfers.
struct CurlTransfer {
    TaskId id = 0;
    Request request;
    Transport::Completion completion;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    FILE* upload = nullptr;
    /// Body bytes handed to libcurl (from `request.body` or `upload`) since the last rewind.
    curl_off_t bodyRead = 0;
    curl_off_t bodySize = 0;
    /// Not safe to send twice (POST, PUT, PATCH, DELETE): once its body may have reached the
    /// server, it is never sent again.
    bool unsafe = false;
    /// A final reply (its status line) came; an interim 1xx does not count.
    bool answered = false;
    /// A final reply came at some hop of the exchange, a redirect libcurl followed included: the
    /// server had the request whole, whatever fails after. Unlike `answered`, no rewind clears it.
    bool reachedServer = false;
    Response response;
    std::chrono::steady_clock::time_point lastActivity;
    std::chrono::steady_clock::duration idleTimeout {};
    curl_off_t downloaded = 0;
    curl_off_t uploaded = 0;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    /// A pinned session's redirects stay on the origin they start from.
    bool keepsOrigin = false;
    /// The reply being received is a redirect that libcurl would follow.
    bool redirecting = false;
    /// A redirect to another scheme, host or port ended the exchange.
    bool leftOrigin = false;
    /// Sent once more, on a new connection, after a kept one proved closed.
    bool resent = false;
};

namespace {

using SteadyClock = std::chrono::steady_clock;

std::string lowercase(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return result;
}

// Header text goes into the request verbatim; a line break in it would start another field.
std::string withoutLineBreaks(std::string_view text)
{
    std::string result(text);
    std::replace_if(result.begin(), result.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; }, ' ');
    return result;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

bool equalsDer(X509* certificate, std::string const& pinned)
{
    unsigned char* der = nullptr;
    int length = i2d_X509(certificate, &der);
    bool same = length > 0 && size_t(length) == pinned.size() && std::memcmp(der, pinned.data(), pinned.size()) == 0;
    OPENSSL_free(der);
    return same;
}

bool anyEquals(STACK_OF(X509) * certificates, std::string const& pinned)
{
    for (int index = 0; certificates && index < sk_X509_num(certificates); ++index) {
        if (equalsDer(sk_X509_value(certificates, index), pinned))
            return true;
    }
    return false;
}

// Replaces OpenSSL's chain check for a pinned host: the ordinary check first, then one of the
// server's certificates must be the pinned one. Failing here aborts the handshake, before any
// byte of the request is sent.
int verifyWithPin(X509_STORE_CTX* store, void* argument)
{
    int verified = X509_verify_cert(store);
    if (verified <= 0)
        return verified;
    auto const& pinned = *static_cast<std::string const*>(argument);
    if (anyEquals(X509_STORE_CTX_get0_chain(store), pinned) || anyEquals(X509_STORE_CTX_get0_untrusted(store), pinned))
        return 1;
    X509_STORE_CTX_set_error(store, X509_V_ERR_APPLICATION_VERIFICATION);
    return 0;
}

Error errorFor(CURLcode code, char const* detail)
{
    std::string message = detail && *detail ? detail : curl_easy_strerror(code);
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return { Error::Kind::TimedOut, message };
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    // A handshake cut by a reset or an early end of stream: the network failed, not the
    // server's certificate (a refused certificate or pin is reported as a verification failure).
    case CURLE_SSL_CONNECT_ERROR:
        return { Error::Kind::CannotConnect, message };
    case CURLE_PEER_FAILED_VERIFICATION:
        if (message.find("application verification failure") != std::string::npos)
            message = "the server did not present the pinned certificate";
        return { Error::Kind::ServerTrustFailed, message };
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_ISSUER_ERROR:
        return { Error::Kind::ServerTrustFailed, message };
    case CURLE_ABORTED_BY_CALLBACK:
        return { Error::Kind::Cancelled, message };
    default:
        return { Error::Kind::Other, message };
    }
}

size_t receiveBody(char* data, size_t size, size_t count, void* context)
{
    auto* transfer = static_cast<CurlTransfer*>(context);
    transfer->response.body.append(data, size * count);
    transfer->lastActivity = SteadyClock::now();
    return size * count;
}

struct Origin {
    std::string scheme;
    std::string host;
    std::string port;
    bool operator==(Origin const&) const = default;
};

/// The origin of `reference` read against `base` (a relative reference keeps the base's).
std::optional<Origin> originOf(char const* base, std::string const& reference)
{
    CURLU* url = curl_url();
    std::optional<Origin> origin;
    char* scheme = nullptr;
    char* host = nullptr;
    char* port = nullptr;
    if (url && base && curl_url_set(url, CURLUPART_URL, base, 0) == CURLUE_OK
        && (reference.empty() || curl_url_set(url, CURLUPART_URL, reference.c_str(), 0) == CURLUE_OK)
        && curl_url_get(url, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK
        && curl_url_get(url, CURLUPART_HOST, &host, 0) == CURLUE_OK
        && curl_url_get(url, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK)
        origin = Origin { lowercase(scheme), lowercase(host), port };
    curl_free(scheme);
    curl_free(host);
    curl_free(port);
    curl_url_cleanup(url);
    return origin;
}

bool isFollowedRedirect(std::string_view statusLine)
{
    auto space = statusLine.find(' ');
    if (space == std::string_view::npos)
        return false;
    auto code = statusLine.substr(space + 1, 3);
    return code == "301" || code == "302" || code == "303" || code == "307" || code == "308";
}

size_t receiveHeader(char* data, size_t size, size_t count, void* context)
{
    auto* transfer = static_cast<CurlTransfer*>(context);
    transfer->lastActivity = SteadyClock::now();
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        // A final status answers the request; an interim one (1xx) says nothing of what the
        // server did with it.
        auto space = line.find(' ');
        if (space == std::string_view::npos || line.substr(space + 1, 1) != "1")
            transfer->answered = transfer->reachedServer = true;
        // A new status line: an interim reply or a redirect came before; keep the last reply's fields.
        transfer->response.headers = {};
        transfer->redirecting = isFollowedRedirect(line);
        return size * count;
    }
    auto colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return size * count;
    auto name = trimmed(line.substr(0, colon));
    auto value = std::string(trimmed(line.substr(colon + 1)));
    if (transfer->keepsOrigin && transfer->redirecting && lowercase(name) == "location") {
        char* current = nullptr;
        curl_easy_getinfo(transfer->easy, CURLINFO_EFFECTIVE_URL, &current);
        auto from = originOf(current, "");
        auto to = originOf(current, value);
        // Stopped before libcurl follows it: nothing, the body least of all, goes elsewhere.
        if (!from || !to || *from != *to) {
            transfer->leftOrigin = true;
            return 0;
        }
    }
    transfer->response.headers.add(std::string(name), value);
    return size * count;
}

size_t sendBody(char* buffer, size_t size, size_t count, void* context)
{
    auto* transfer = static_cast<CurlTransfer*>(context);
    transfer->lastActivity = SteadyClock::now();
    size_t read = 0;
    if (transfer->upload) {
        read = std::fread(buffer, 1, size * count, transfer->upload);
        if (read == 0 && std::ferror(transfer->upload))
            return CURL_READFUNC_ABORT;
    } else {
        auto const& body = transfer->request.body;
        auto offset = std::min(size_t(transfer->bodyRead), body.size());
        read = std::min(size * count, body.size() - offset);
        std::memcpy(buffer, body.data() + offset, read);
    }
    transfer->bodyRead += curl_off_t(read);
    return read;
}

/// Puts the body back at its start, for a send on a new connection; false when it cannot be.
bool rewindBody(CurlTransfer& transfer)
{
    if (transfer.upload && std::fseek(transfer.upload, 0, SEEK_SET) != 0)
        return false;
    transfer.bodyRead = 0;
    return true;
}

/// Whether the server may have the whole request, with no reply yet: it may have acted on it. A
/// body not yet handed over whole cannot have reached it whole.
bool mayHaveActed(CurlTransfer const& transfer)
{
    return !transfer.answered && transfer.bodyRead >= transfer.bodySize;
}

/// libcurl rewinds the body to send it again: to follow a redirect, or on a new connection after a
/// kept one died before any reply byte. In that second case the server may have taken the request
/// and acted on it, so one that is not safe to repeat refuses, and ends with no outcome known.
int seekBody(void* context, curl_off_t offset, int origin)
{
    auto* transfer = static_cast<CurlTransfer*>(context);
    if (offset != 0 || origin != SEEK_SET)
        return CURL_SEEKFUNC_FAIL;
    if (transfer->unsafe && transfer->bodyRead > 0 && mayHaveActed(*transfer))
        return CURL_SEEKFUNC_FAIL;
    if (!rewindBody(*transfer))
        return CURL_SEEKFUNC_FAIL;
    transfer->answered = false; // the exchange that follows has had no reply yet
    return CURL_SEEKFUNC_OK;
}

/// Runs as each request is about to go out, a resend by libcurl included. libcurl asks to rewind
/// only for body bytes it wrote; one that read the body but wrote none of it would go on from where
/// the reading stopped. Such a resend starts from the body's start, unless the request is not safe
/// to repeat and no reply came, where it is refused.
int beforeRequest(void* context, char*, char*, int, int)
{
    auto* transfer = static_cast<CurlTransfer*>(context);
    if (transfer->bodyRead == 0)
        return CURL_PREREQFUNC_OK;
    if (transfer->unsafe && mayHaveActed(*transfer))
        return CURL_PREREQFUNC_ABORT;
    return rewindBody(*transfer) ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
}

int progress(void* context, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded)
{
    auto* transfer = static_cast<CurlTransfer*>(context);
    if (downloaded != transfer->downloaded || uploaded != transfer->uploaded) {
        transfer->downloaded = downloaded;
        transfer->uploaded = uploaded;
        transfer->lastActivity = SteadyClock::now();
    }
    return 0;
}

// The request's reader runs here, on the worker, so the main thread gets the parsed value.
std::shared_ptr<void> readBody(Request const& request, Response const& response)
{
    if (!request.readBody)
        return nullptr;
    try {
        return request.readBody(response);
    } catch (...) {
        return nullptr; // a reader that fails reads as no value, never as a dead worker
    }
}

/// A kept connection that the server closed while it sat idle: writing the request to it fails
/// before any byte of a reply came, so the server cannot have taken the request. libcurl sends
/// again itself when such a connection proves closed as it reads, not when it fails as it writes.
bool metClosedKeptConnection(CURL* easy, CURLcode code)
{
    long connects = -1;
    long replyBytes = -1;
    return code == CURLE_SEND_ERROR && curl_easy_getinfo(easy, CURLINFO_NUM_CONNECTS, &connects) == CURLE_OK
        && connects == 0 && curl_easy_getinfo(easy, CURLINFO_HEADER_SIZE, &replyBytes) == CURLE_OK && replyBytes == 0;
}

/// A request not safe to repeat that may have reached the server whole or in part, and whose
/// connection then ended before any byte of a reply; or one the server already answered (with a
/// redirect that was followed), whose exchange then failed, on a new connection or not: whether
/// the server acted is not known. Time-outs keep their kind, and so does a server that is no
/// longer trusted.
bool outcomeUnknown(CurlTransfer const& transfer, CURLcode code)
{
    if (!transfer.unsafe || code == CURLE_OK || code == CURLE_OPERATION_TIMEDOUT)
        return false;
    if (transfer.reachedServer)
        return errorFor(code, nullptr).kind != Error::Kind::ServerTrustFailed;
    // A failed write left the request incomplete: the server cannot have acted on it.
    if (!mayHaveActed(transfer) || code == CURLE_SEND_ERROR)
        return false;
    long requestBytes = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_REQUEST_SIZE, &requestBytes);
    return requestBytes > 0 || transfer.bodyRead > 0;
}

void postCompletion(Transport::Completion completion, Response response)
{
    dispatch::MainQueue::main().post([completion = std::move(completion), response = std::move(response)]() mutable {
        completion(std::move(response));
    });
}

}

struct CurlTransport::Worker {
    explicit Worker(Configuration const& configuration);
    ~Worker();

    void run();
    void begin(std::unique_ptr<CurlTransfer> transfer);
    std::optional<Error> prepare(CurlTransfer& transfer);
    void collectFinished();
    bool resend(CurlTransfer& transfer);
    void expireIdle();
    int waitMilliseconds() const;
    void finish(TaskId id, Response response);
    void finishAll(Error::Kind kind, std::string const& message);
    std::string const* pinFor(char const* url) const;

    static CURLcode configureTls(CURL* easy, void* sslContext, void* context);

    // Fixed at construction; read by the worker thread.
    SteadyClock::duration resourceTimeout;
    double requestTimeout;
    std::map<std::string, std::string> pins; // lower-case "host" or "host:port" → DER
    std::string caFile;
    bool refusesEveryRequest;

    std::mutex mutex;
    std::deque<std::unique_ptr<CurlTransfer>> incoming;
    std::vector<TaskId> cancellations;
    bool cancelAll = false;
    bool refusing = false;
    bool stopping = false;
    std::atomic<TaskId> nextId { 1 };

    // The worker thread's own.
    CURLM* multi = nullptr;
    std::map<TaskId, std::unique_ptr<CurlTransfer>> active;
    std::vector<CURL*> spareHandles;
    std::thread thread;
};

CurlTransport::Worker::Worker(Configuration const& configuration)
    : resourceTimeout(std::chrono::duration_cast<SteadyClock::duration>(
        std::chrono::duration<double>(std::max(configuration.resourceTimeout, 0.001))))
    , requestTimeout(configuration.requestTimeout > 0 ? configuration.requestTimeout : 60.0)
    , caFile(configuration.caFile)
    , refusesEveryRequest(configuration.refusesEveryRequest)
{
    static bool const initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
    for (auto const& [host, der] : configuration.pinnedCertificates)
        pins.emplace(lowercase(host), der);
    multi = curl_multi_init();
}

CurlTransport::Worker::~Worker()
{
    for (auto& [id, transfer] : active)
        curl_multi_remove_handle(multi, transfer->easy);
    for (auto* easy : spareHandles)
        curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
}

std::string const* CurlTransport::Worker::pinFor(char const* url) const
{
    if (pins.empty() || !url)
        return nullptr;
    CURLU* parsed = curl_url();
    std::string const* found = nullptr;
    char* host = nullptr;
    char* port = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url, 0) == CURLUE_OK
        && curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK
        && curl_url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
        std::string name = lowercase(host);
        if (auto it = pins.find(name + ":" + port); it != pins.end())
            found = &it->second;
        else if (auto it = pins.find(name); it != pins.end())
            found = &it->second;
    }
    curl_free(host);
    curl_free(port);
    curl_url_cleanup(parsed);
    return found;
}

// Runs for every new TLS connection, on the worker thread, before the handshake.
CURLcode CurlTransport::Worker::configureTls(CURL* easy, void* sslContext, void* context)
{
    auto* worker = static_cast<Worker*>(context);
    auto* ssl = static_cast<SSL_CTX*>(sslContext);
    if (!worker->caFile.empty() && SSL_CTX_load_verify_locations(ssl, worker->caFile.c_str(), nullptr) != 1)
        ERR_clear_error(); // an unreadable CA file leaves the system's trust
    char* url = nullptr;
    curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &url);
    if (!url || !*url) {
        CurlTransfer* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        url = transfer ? transfer->request.url.data() : nullptr;
    }
    if (auto const* pinned = worker->pinFor(url))
        SSL_CTX_set_cert_verify_callback(ssl, verifyWithPin, const_cast<std::string*>(pinned));
    return CURLE_OK;
}

std::optional<Error> CurlTransport::Worker::prepare(CurlTransfer& transfer)
{
    CURL* easy = nullptr;
    if (!spareHandles.empty()) {
        easy = spareHandles.back();
        spareHandles.pop_back();
        curl_easy_reset(easy);
    } else {
        easy = curl_easy_init();
    }
    if (!easy)
        return Error { Error::Kind::Other, "could not create a transfer" };
    transfer.easy = easy;
    transfer.keepsOrigin = !pins.empty();
    auto const& request = transfer.request;

    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 16L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Only what the request asks for is advertised (curl's own list would invite costly brotli);
    // "" keeps that header and lets curl decode the reply.
    if (request.headers.contains("Accept-Encoding"))
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receiveBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, receiveHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                     long(std::chrono::duration_cast<std::chrono::milliseconds>(resourceTimeout).count()));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (refusesEveryRequest)
        return Error { Error::Kind::ServerTrustFailed, "the session's pinned certificate could not be read" };
    // The libcurl loaded runs on this program's OpenSSL (`loadCurlLibrary`), which the pin check calls.
    if (!pins.empty() || !caFile.empty()) {
        if (curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, configureTls) != CURLE_OK
            || curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, this) != CURLE_OK)
            return Error { Error::Kind::ServerTrustFailed, "certificate pinning is not available" };
        if (!pins.empty()) // a resumed TLS session would skip the certificate check
            curl_easy_setopt(easy, CURLOPT_SSL_SESSIONID_CACHE, 0L);
    }

    auto const& method = request.method;
    transfer.unsafe = method != "GET" && method != "HEAD" && method != "OPTIONS";
    // A server closes a connection that idled past its keep-alive (2 s on the stand-in, more on
    // most), and a request written to it as it closes is lost unread: one not safe to repeat would
    // end with no outcome known. Such a request takes only a connection idle for less than a
    // second (libcurl counts whole seconds: 0 keeps those under one), else a new one.
    if (transfer.unsafe)
        curl_easy_setopt(easy, CURLOPT_MAXAGE_CONN, 0L);
    bool hasBody = request.bodyFile || !request.body.empty();
    bool sendsBody = false;
    if (method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (!hasBody && method != "POST" && method != "PUT" && method != "PATCH") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        if (method != "GET")
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    } else {
        sendsBody = true;
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // Read through a callback, never as POSTFIELDS, which libcurl re-sends without asking.
        curl_easy_setopt(easy, CURLOPT_READFUNCTION, sendBody);
        curl_easy_setopt(easy, CURLOPT_READDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_SEEKFUNCTION, seekBody);
        curl_easy_setopt(easy, CURLOPT_SEEKDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, beforeRequest);
        curl_easy_setopt(easy, CURLOPT_PREREQDATA, &transfer);
        if (request.bodyFile) {
            transfer.upload = std::fopen(request.bodyFile->path().c_str(), "rb");
            if (!transfer.upload)
                return Error { Error::Kind::Other, "could not read the request body's file" };
            transfer.bodySize = curl_off_t(request.bodyFile->size());
        } else {
            transfer.bodySize = curl_off_t(request.body.size());
        }
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, transfer.bodySize);
        if (method != "POST")
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    }
    // With no body bytes there is nothing to refuse a rewind of: libcurl would send the request
    // again on its own after a kept connection died, so it gets a connection no earlier one used.
    if (transfer.unsafe && transfer.bodySize == 0)
        curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
    if (request.freshConnection)
        curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);

    for (auto const& [name, value] : request.headers) {
        std::string field = withoutLineBreaks(name);
        std::string text = withoutLineBreaks(value);
        // libcurl drops a field with an empty value unless it is written "Name;".
        field += trimmed(text).empty() ? std::string(";") : ": " + text;
        transfer.headerList = curl_slist_append(transfer.headerList, field.c_str());
    }
    if (!request.headers.contains("Expect")) // no 100-continue round trip before a large body
        transfer.headerList = curl_slist_append(transfer.headerList, "Expect:");
    if (sendsBody && !request.headers.contains("Content-Type")) // libcurl would add a form type
        transfer.headerList = curl_slist_append(transfer.headerList, "Content-Type:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headerList);
    return std::nullopt;
}

void CurlTransport::Worker::begin(std::unique_ptr<CurlTransfer> transfer)
{
    transfer->lastActivity = SteadyClock::now();
    auto id = transfer->id;
    auto* raw = transfer.get();
    active.emplace(id, std::move(transfer));
    if (auto error = prepare(*raw)) {
        Response response;
        response.error = std::move(error);
        finish(id, std::move(response));
        return;
    }
    if (curl_multi_add_handle(multi, raw->easy) != CURLM_OK) {
        curl_easy_cleanup(raw->easy);
        raw->easy = nullptr;
        finish(id, Response::failure(Error::Kind::Other, "could not start the transfer"));
    }
}

void CurlTransport::Worker::finish(TaskId id, Response response)
{
    auto found = active.find(id);
    if (found == active.end())
        return;
    auto transfer = std::move(found->second);
    active.erase(found);
    if (transfer->easy) {
        curl_multi_remove_handle(multi, transfer->easy);
        if (spareHandles.size() < 8)
            spareHandles.push_back(transfer->easy);
        else
            curl_easy_cleanup(transfer->easy);
    }
    curl_slist_free_all(transfer->headerList);
    if (transfer->upload)
        std::fclose(transfer->upload);
    postCompletion(std::move(transfer->completion), std::move(response));
}

void CurlTransport::Worker::finishAll(Error::Kind kind, std::string const& message)
{
    while (!active.empty())
        finish(active.begin()->first, Response::failure(kind, message));
}

void CurlTransport::Worker::collectFinished()
{
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        CURL* easy = message->easy_handle;
        CURLcode code = message->data.result;
        CurlTransfer* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        if (!transfer)
            continue;
        if (!transfer->resent && metClosedKeptConnection(easy, code) && resend(*transfer))
            continue;
        Response response;
        if (transfer->leftOrigin) {
            response.error = Error { Error::Kind::RedirectRefused, "a redirect to another scheme, host or port was refused" };
        } else if (code == CURLE_OK) {
            response = std::move(transfer->response);
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            response.status = int(status);
            char* url = nullptr;
            curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &url);
            response.url = url ? url : transfer->request.url;
            response.parsed = readBody(transfer->request, response);
        } else if (outcomeUnknown(*transfer, code)) {
            response.error = Error { Error::Kind::OutcomeUnknown, transfer->reachedServer
                    ? "the server answered the request, and the exchange failed after: " + errorFor(code, transfer->errorBuffer).message
                    : "the connection ended after the request went out and before its answer" };
        } else {
            response.error = errorFor(code, transfer->errorBuffer);
        }
        finish(transfer->id, std::move(response));
    }
}

bool CurlTransport::Worker::resend(CurlTransfer& transfer)
{
    curl_multi_remove_handle(multi, transfer.easy);
    if (!rewindBody(transfer))
        return false;
    transfer.resent = true;
    transfer.answered = false;
    transfer.response = {};
    transfer.downloaded = 0;
    transfer.uploaded = 0;
    transfer.errorBuffer[0] = '\0';
    transfer.lastActivity = SteadyClock::now();
    curl_easy_setopt(transfer.easy, CURLOPT_FRESH_CONNECT, 1L);
    return curl_multi_add_handle(multi, transfer.easy) == CURLM_OK;
}

void CurlTransport::Worker::expireIdle()
{
    auto now = SteadyClock::now();
    std::vector<TaskId> expired;
    for (auto const& [id, transfer] : active) {
        if (now - transfer->lastActivity >= transfer->idleTimeout)
            expired.push_back(id);
    }
    for (auto id : expired)
        finish(id, Response::failure(Error::Kind::TimedOut, "the request timed out"));
}

int CurlTransport::Worker::waitMilliseconds() const
{
    auto now = SteadyClock::now();
    long long wait = 1000;
    for (auto const& [id, transfer] : active) {
        auto left = transfer->lastActivity + transfer->idleTimeout - now;
        long long milliseconds = std::chrono::ceil<std::chrono::milliseconds>(left).count();
        wait = std::min(wait, std::max(milliseconds, 0LL));
    }
    return int(wait);
}

void CurlTransport::Worker::run()
{
    for (;;) {
        std::deque<std::unique_ptr<CurlTransfer>> added;
        std::vector<TaskId> cancelled;
        bool cancelEverything = false;
        bool stop = false;
        {
            std::lock_guard lock(mutex);
            added.swap(incoming);
            cancelled.swap(cancellations);
            cancelEverything = std::exchange(cancelAll, false);
            stop = stopping;
        }
        for (auto& transfer : added)
            begin(std::move(transfer));
        for (auto id : cancelled)
            finish(id, Response::failure(Error::Kind::Cancelled, "cancelled"));
        if (cancelEverything || stop)
            finishAll(Error::Kind::Cancelled, "cancelled");
        if (stop)
            break;

        int running = 0;
        curl_multi_perform(multi, &running);
        collectFinished();
        expireIdle();
        curl_multi_poll(multi, nullptr, 0, waitMilliseconds(), nullptr);
    }
}

CurlTransport::CurlTransport(Configuration const& configuration)
    : worker_(std::make_shared<Worker>(configuration))
{
    worker_->thread = std::thread([worker = worker_] { worker->run(); });
}

CurlTransport::~CurlTransport()
{
    {
        std::lock_guard lock(worker_->mutex);
        worker_->stopping = true;
        worker_->refusing = true;
    }
    curl_multi_wakeup(worker_->multi);
    if (worker_->thread.get_id() == std::this_thread::get_id())
        worker_->thread.detach(); // the thread holds the worker until its loop ends
    else
        worker_->thread.join();
}

TaskId CurlTransport::start(Request request, Completion completion)
{
    TaskId id = worker_->nextId++;
    bool refused = false;
    {
        std::lock_guard lock(worker_->mutex);
        refused = worker_->refusing;
        if (!refused) {
            auto transfer = std::make_unique<CurlTransfer>();
            transfer->id = id;
            double idle = request.timeout > 0 ? request.timeout : worker_->requestTimeout;
            transfer->idleTimeout = std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(idle));
            transfer->request = std::move(request);
            transfer->completion = std::move(completion);
            worker_->incoming.push_back(std::move(transfer));
        }
    }
    if (refused)
        postCompletion(std::move(completion), Response::failure(Error::Kind::SessionInvalidated, "the session no longer takes requests"));
    else
        curl_multi_wakeup(worker_->multi);
    return id;
}

void CurlTransport::cancel(TaskId id)
{
    {
        std::lock_guard lock(worker_->mutex);
        worker_->cancellations.push_back(id);
    }
    curl_multi_wakeup(worker_->multi);
}

void CurlTransport::finishTasksAndInvalidate()
{
    std::lock_guard lock(worker_->mutex);
    worker_->refusing = true;
}

void CurlTransport::invalidateAndCancel()
{
    {
        std::lock_guard lock(worker_->mutex);
        worker_->refusing = true;
        worker_->cancelAll = true;
    }
    curl_multi_wakeup(worker_->multi);
}

}
