// LoopbackServer.h - the presenter's HTTP server: idle and half-sent connections cannot starve it.
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace presenter {

/// httplib's server with connection handling of its own, so that a client that connects and
/// sends a request slowly, or half of one, holds a thread for a short while only:
///
/// - the request head must arrive whole within `headDeadline` of its first byte (httplib only
///   bounds each read, so a byte every few seconds would hold a thread for ever), and the next
///   request on a kept-alive connection must start within `keepAliveWait`;
/// - each connection is served on a thread of an elastic pool (up to `maximumThreads`), so
///   that long polls and slow clients do not queue the requests behind them.
class LoopbackServer final : public httplib::Server {
public:
    static constexpr auto headDeadline = std::chrono::seconds(2);
    static constexpr auto bodyDeadline = std::chrono::seconds(10);
    static constexpr auto keepAliveWait = std::chrono::seconds(5);
    static constexpr size_t maximumThreads = 64;

    LoopbackServer();
    ~LoopbackServer() override;

    /// After binding: lets more connections wait to be accepted than httplib's 5, which a
    /// burst of connections overflows (each one dropped costs its client a second).
    void widenBacklog();

private:
    bool process_and_close_socket(socket_t sock) override;
};

/// Runs each job on an idle thread, starting a new one while fewer than `maximum` run; jobs
/// beyond that wait for a thread to come free.
class ElasticThreadPool final : public httplib::TaskQueue {
public:
    explicit ElasticThreadPool(size_t maximum);
    ~ElasticThreadPool() override;

    void enqueue(std::function<void()> job) override;
    void shutdown() override;

private:
    void work();

    size_t maximum_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;
    bool stopping_ = false;
};

}
