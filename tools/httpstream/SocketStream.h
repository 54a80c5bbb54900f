// SocketStream.h - an httplib stream over a socket whose request head has a deadline.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace httpstream {

using Clock = std::chrono::steady_clock;

/// Waits up to `timeout` for the socket to be ready; false when it was not.
bool waitFor(int fd, short events, std::chrono::milliseconds timeout);

/// Replies go out in several writes; without this each waits for the client's delayed ACK.
void sendWithoutDelay(int fd);

/// httplib's stream over a connected socket, for servers that handle connections themselves.
/// The head of each request is read ahead into a buffer, by one deadline for the whole head
/// (httplib only bounds each read, so a byte every few seconds would hold a thread for ever);
/// httplib then reads it from there, and bytes past the head stay buffered for the body and the
/// next request. A subclass may carry the bytes some other way (TLS) by overriding the
/// `receive`/`send` pair and `hasPendingBytes`.
class SocketStream : public httplib::Stream {
public:
    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(char const* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return fd_; }

    /// Whether a request's first byte is here or arrives within `wait`; gives up early once
    /// `keepWaiting` says no (the server stops).
    bool waitForRequest(std::chrono::milliseconds wait, std::function<bool()> const& keepWaiting) const;

protected:
    SocketStream(int fd, std::chrono::milliseconds writeTimeout);

    enum class Head { complete, tooLarge, missing };

    /// Reads until the buffer holds a whole head, by `deadline`; `missing` when it did not all
    /// come by then or the client closed, `tooLarge` when `limit` bytes came with no end.
    Head readHead(Clock::time_point deadline, size_t limit);

    /// Until when a read waits for bytes.
    virtual Clock::time_point readDeadline() const = 0;
    /// Bytes read from the socket but not yet handed out (a TLS record's rest).
    virtual bool hasPendingBytes() const { return false; }
    /// Called before each read of the head with the time left for it.
    virtual void beforeHeadRead(std::chrono::microseconds /*left*/) { }
    /// One read or write on the connection: the count, or -1 when it failed or closed.
    virtual ssize_t receive(char* ptr, size_t size);
    virtual ssize_t send(char const* ptr, size_t size);

    int fd() const { return fd_; }
    std::string& buffer() { return buffer_; }

private:
    // Whether the connection has bytes (or its end) before `deadline`.
    bool readableBy(Clock::time_point deadline) const;

    int fd_;
    std::chrono::milliseconds writeTimeout_;
    std::string buffer_;
};

}
