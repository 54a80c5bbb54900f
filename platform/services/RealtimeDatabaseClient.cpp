// RealtimeDatabaseClient.cpp - the worker's connect, read, back off loop and the main-queue side.
//
// The stream is read with the small client of tools/httpstream over OpenSSL, not libcurl (some
// thirty libraries) nor an HTTP library: the stream starts at launch, and every library loaded
// with the program adds to its start.
#include "platform/services/RealtimeDatabaseClient.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/json/Dict.h"
#include "platform/services/EventStreamParser.h"
#include "platform/store/Bundle.h"
#include "tools/httpstream/HttpClient.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>

namespace services {

namespace {

std::string readFile(std::string const& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// A certificate from PEM or DER bytes; null when they are neither.
X509* certificateFrom(std::string const& bytes)
{
    if (bytes.empty())
        return nullptr;
    if (BIO* bio = BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size()))) {
        X509* certificate = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
        BIO_free(bio);
        if (certificate)
            return certificate;
    }
    ERR_clear_error();
    auto const* cursor = reinterpret_cast<unsigned char const*>(bytes.data());
    return d2i_X509(nullptr, &cursor, static_cast<long>(bytes.size()));
}

/// The folder of the system's trust, hashed by subject: a chain's issuer is looked up in it as
/// the chain needs it, where the bundle file would be parsed whole at every connection.
std::string systemTrustFolder()
{
    char const* configured = std::getenv(X509_get_default_cert_dir_env());
    return configured && *configured ? configured : X509_get_default_cert_dir();
}

/// A store trusting `trusted` (PEM or DER bytes), to which the system's trust is added.
X509_STORE* storeTrusting(std::string const& trusted)
{
    X509_STORE* store = X509_STORE_new();
    if (!store)
        return nullptr;
    if (X509* certificate = certificateFrom(trusted)) {
        X509_STORE_add_cert(store, certificate);
        X509_free(certificate);
    }
    X509_STORE_load_locations(store, nullptr, systemTrustFolder().c_str());
    ERR_clear_error();
    return store;
}

}

struct RealtimeDatabaseClient::State : std::enable_shared_from_this<State> {
    Options options;
    std::string trustedCertificate; // file bytes, read once

    // Main thread only.
    std::map<Handle, Observer> observers;
    Handle nextHandle = 1;
    std::optional<Dict> lastRoot;

    // Shared with the worker.
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    httpstream::HttpClient* client = nullptr; // the connection under way
    std::thread worker;
    std::atomic<int> connections { 0 };

    explicit State(Options given)
        : options(std::move(given))
    {
        if (!options.trustedCertificateFile.empty())
            trustedCertificate = readFile(options.trustedCertificateFile);
    }

    void start()
    {
        if (worker.joinable())
            return;
        worker = std::thread([self = shared_from_this()] { self->run(); });
    }

    void stop()
    {
        {
            std::lock_guard lock(mutex);
            stopping = true;
            if (client)
                client->stop();
        }
        wake.notify_all();
        if (worker.joinable())
            worker.join();
    }

    bool isStopping()
    {
        std::lock_guard lock(mutex);
        return stopping;
    }

    void run()
    {
        auto delay = options.firstRetryDelay;
        while (!isStopping()) {
            bool delivered = connectOnce();
            if (delivered)
                delay = options.firstRetryDelay;
            std::unique_lock lock(mutex);
            if (wake.wait_for(lock, delay, [&] { return stopping; }))
                break;
            if (!delivered)
                delay = std::min(delay * 2, options.longestRetryDelay);
        }
    }

    /// One connection from connect to drop; whether it delivered an event.
    bool connectOnce()
    {
        httpstream::HttpClient connection;
        httpstream::HttpRequest request;
        request.url = options.url;
        // Uncompressed: a compressed stream may hold an event back until more follow.
        request.headers = { { "Accept", "text/event-stream" }, { "Cache-Control", "no-cache" }, { "Accept-Encoding", "identity" } };
        request.connectTimeout = std::chrono::seconds(10);
        // A connection that receives nothing (not even a keep-alive comment) this long is dropped.
        request.readTimeout = options.silenceTimeout;
        request.configureTrust = [this](ssl_ctx_st* context) {
            if (X509_STORE* store = storeTrusting(trustedCertificate))
                SSL_CTX_set_cert_store(context, store);
        };

        bool delivered = false;
        EventStreamParser parser([this, &delivered](std::string const& type, std::string const& data) {
            if (!type.empty() && type != "put")
                return;
            auto root = dict::parse(data);
            if (!root)
                return; // a malformed event changes nothing
            if (!delivered)
                ++connections;
            delivered = true;
            publish(std::move(*root));
        });
        // Not a stream of ours: dropped, and tried again later.
        request.onHead = [this](int status, httpstream::HttpHeaders const&) { return status == 200 && !isStopping(); };
        // A line or an event past the parser's cap ends the connection as a failure.
        request.onData = [&](std::string_view data) { return parser.feed(data) && !isStopping(); };
        {
            std::lock_guard lock(mutex);
            if (stopping)
                return false;
            client = &connection;
        }
        connection.send(request);
        {
            std::lock_guard lock(mutex);
            client = nullptr;
        }
        return delivered;
    }

    /// Worker thread: hands a root to the main queue.
    void publish(Dict root)
    {
        dispatch::MainQueue::main().post([weak = weak_from_this(), root = std::move(root)] {
            if (auto self = weak.lock())
                self->deliver(root);
        });
    }

    /// Main thread.
    void deliver(Dict const& root)
    {
        if (lastRoot && *lastRoot == root)
            return;
        lastRoot = root;
        // Observers may add or remove observers; call the ones present now.
        std::vector<Handle> handles;
        for (auto const& [handle, observer] : observers)
            handles.push_back(handle);
        for (auto handle : handles) {
            auto found = observers.find(handle);
            if (found == observers.end())
                continue;
            auto observer = found->second;
            observer(root);
        }
    }
};

std::unique_ptr<RealtimeDatabaseClient> RealtimeDatabaseClient::fromBundle(store::Bundle const& bundle)
{
    auto url = bundle.string("RealtimeDatabaseURL");
    if (!url || url->empty())
        return nullptr;
    Options options;
    options.url = *url;
    if (auto name = bundle.string("CertificateName")) {
        if (auto path = bundle.path(*name, "cer"))
            options.trustedCertificateFile = *path;
    }
    return std::make_unique<RealtimeDatabaseClient>(std::move(options));
}

RealtimeDatabaseClient::RealtimeDatabaseClient(Options options)
    : state_(std::make_shared<State>(std::move(options)))
{
}

RealtimeDatabaseClient::~RealtimeDatabaseClient()
{
    state_->stop();
}

RealtimeDatabase::Handle RealtimeDatabaseClient::observeRoot(Observer observer)
{
    auto handle = state_->nextHandle++;
    state_->observers[handle] = std::move(observer);
    if (state_->lastRoot) {
        dispatch::MainQueue::main().async([weak = std::weak_ptr<State>(state_), handle, root = *state_->lastRoot] {
            auto self = weak.lock();
            if (!self)
                return;
            if (auto found = self->observers.find(handle); found != self->observers.end()) {
                auto observer = found->second;
                observer(root);
            }
        });
    }
    state_->start();
    return handle;
}

void RealtimeDatabaseClient::removeObserver(Handle handle)
{
    state_->observers.erase(handle);
}

int RealtimeDatabaseClient::connectionCount() const
{
    return state_->connections.load();
}

}
