// RealtimeDatabaseClient.cpp - the worker's connect, read, back off loop and the main-queue side.
//
// The stream is read with cpp-httplib, which the program links anyway, not libcurl: libcurl
// brings some thirty libraries, and the stream starts at launch.
#include "platform/services/RealtimeDatabaseClient.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/json/Dict.h"
#include "platform/services/EventStreamParser.h"
#include "platform/store/Bundle.h"

#include <httplib.h>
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
    ERR_clear_error();
    return store;
}

/// "https://host:port" and "/path" of a URL; an empty origin when it is neither http nor https.
std::pair<std::string, std::string> originAndPath(std::string const& url)
{
    auto scheme = url.find("://");
    if (scheme == std::string::npos || (url.compare(0, scheme, "http") != 0 && url.compare(0, scheme, "https") != 0))
        return {};
    auto path = url.find('/', scheme + 3);
    if (path == std::string::npos)
        return { url, "/" };
    return { url.substr(0, path), url.substr(path) };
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
    httplib::Client* client = nullptr; // the connection under way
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
        auto [origin, path] = originAndPath(options.url);
        if (origin.empty())
            return false;
        httplib::Client connection(origin);
        if (!connection.is_valid())
            return false;
        connection.set_connection_timeout(10);
        // A connection that receives nothing (not even a keep-alive comment) this long is dropped.
        connection.set_read_timeout(static_cast<time_t>(options.silenceTimeout.count()));
        connection.set_keep_alive(false);
        connection.set_decompress(false);
        connection.enable_server_certificate_verification(true);
        if (origin.starts_with("https")) {
            connection.set_ca_cert_store(storeTrusting(trustedCertificate));
            connection.set_ca_cert_path("", systemTrustFolder());
        }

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
        {
            std::lock_guard lock(mutex);
            if (stopping)
                return false;
            client = &connection;
        }
        connection.Get(
            // Uncompressed: a compressed stream may hold an event back until more follow.
            path, { { "Accept", "text/event-stream" }, { "Cache-Control", "no-cache" }, { "Accept-Encoding", "identity" } },
            // Not a stream of ours: dropped, and tried again later.
            [this](httplib::Response const& response) { return response.status == 200 && !isStopping(); },
            [&](char const* data, size_t size) {
                parser.feed(std::string_view(data, size));
                return !isStopping();
            });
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
