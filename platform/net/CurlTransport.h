// CurlTransport.h - the real transport: libcurl's multi interface on one worker thread.
#pragma once

#include "platform/net/Transport.h"

#include <memory>

namespace net {

struct Configuration;

/// Runs every exchange of one session on a single worker thread and posts each completion to
/// the main queue. Connections are kept and reused between exchanges (a request that finds a
/// kept connection closed by the server goes once more on a new one); nothing is stored
/// between them (no cookies, no cache, no credentials). Pinned hosts and the extra CA file come
/// from the configuration; pinning needs libcurl built on OpenSSL, and without it a pinned host
/// is refused rather than trusted. A session with pins follows redirects only within the origin
/// (scheme, host and port) they start from: a redirect elsewhere fails the exchange before
/// anything is sent there.
class CurlTransport final : public Transport {
public:
    explicit CurlTransport(Configuration const& configuration);
    ~CurlTransport() override;
    CurlTransport(CurlTransport const&) = delete;
    CurlTransport& operator=(CurlTransport const&) = delete;

    TaskId start(Request request, Completion completion) override;
    void cancel(TaskId id) override;
    void finishTasksAndInvalidate() override;
    void invalidateAndCancel() override;

    struct Worker;

private:
    std::shared_ptr<Worker> worker_;
};

}
