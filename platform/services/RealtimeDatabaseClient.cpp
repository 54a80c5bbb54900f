// RealtimeDatabaseClient.cpp - the worker's connect, read, back off loop and the main-queue side.
#include "platform/services/RealtimeDatabaseClient.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/json/Dict.h"
#include "platform/services/EventStreamParser.h"
#include "platform/store/Bundle.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

namespace services {

namespace {

void initialiseCurl()
{
    static bool const initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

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
    CURLM* multi = nullptr;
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
        initialiseCurl();
        worker = std::thread([self = shared_from_this()] { self->run(); });
    }

    void stop()
    {
        {
            std::lock_guard lock(mutex);
            stopping = true;
            if (multi)
                curl_multi_wakeup(multi);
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

    struct Connection {
        State* state;
        CURL* easy;
        EventStreamParser parser;
        bool delivered = false;
        bool refused = false;
    };

    static size_t receive(char* data, size_t size, size_t count, void* context)
    {
        auto* connection = static_cast<Connection*>(context);
        long status = 0;
        curl_easy_getinfo(connection->easy, CURLINFO_RESPONSE_CODE, &status);
        if (status != 200) {
            connection->refused = true;
            return 0; // not a stream of ours: drop it and try again later
        }
        connection->parser.feed(std::string_view(data, size * count));
        return size * count;
    }

    static CURLcode configureTls(CURL*, void* sslContext, void* context)
    {
        auto* state = static_cast<State*>(context);
        if (X509* certificate = certificateFrom(state->trustedCertificate)) {
            X509_STORE_add_cert(SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext)), certificate);
            X509_free(certificate);
        }
        ERR_clear_error();
        return CURLE_OK;
    }

    /// One connection from connect to drop; whether it delivered an event.
    bool connectOnce()
    {
        CURL* easy = curl_easy_init();
        if (!easy)
            return false;
        Connection connection { this, easy, EventStreamParser([this, &connection](std::string const& type, std::string const& data) {
            if (!type.empty() && type != "put")
                return;
            auto root = dict::parse(data);
            if (!root)
                return; // a malformed event changes nothing
            if (!connection.delivered)
                ++connections;
            connection.delivered = true;
            publish(std::move(*root));
        }) };

        curl_slist* headers = curl_slist_append(nullptr, "Accept: text/event-stream");
        headers = curl_slist_append(headers, "Cache-Control: no-cache");
        curl_easy_setopt(easy, CURLOPT_URL, options.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, 10'000L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(options.silenceTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &connection);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!trustedCertificate.empty()) {
            curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, configureTls);
            curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, this);
        }

        CURLM* handle = curl_multi_init();
        curl_multi_add_handle(handle, easy);
        {
            std::lock_guard lock(mutex);
            multi = handle;
        }
        int running = 1;
        while (running > 0 && !isStopping()) {
            if (curl_multi_perform(handle, &running) != CURLM_OK)
                break;
            if (running > 0)
                curl_multi_poll(handle, nullptr, 0, 1000, nullptr);
        }
        {
            std::lock_guard lock(mutex);
            multi = nullptr;
        }
        curl_multi_remove_handle(handle, easy);
        curl_multi_cleanup(handle);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
        return connection.delivered;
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
