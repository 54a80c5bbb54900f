// DeadlineSocket.h - a connected socket whose reads end at a deadline, with a read-ahead buffer.
#pragma once

#include <sys/types.h>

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

/// A connected socket for servers that handle connections themselves. The head of each request
/// is read ahead into a buffer by one deadline for the whole head (bounding each read alone
/// would let a byte every few seconds hold a thread for ever); bytes past the head stay
/// buffered for the body and the next request. A subclass may carry the bytes some other way
/// (TLS) by overriding the `receive`/`send` pair and `hasPendingBytes`.
class DeadlineSocket {
public:
    virtual ~DeadlineSocket() = default;
    DeadlineSocket(DeadlineSocket const&) = delete;
    DeadlineSocket& operator=(DeadlineSocket const&) = delete;

    /// Whether a request's first byte is here or arrives within `wait`; gives up early once
    /// `keepWaiting` says no (the server stops).
    bool waitForRequest(std::chrono::milliseconds wait, std::function<bool()> const& keepWaiting) const;

    /// Buffered bytes first, then what the connection has by `readDeadline()`; -1 when nothing
    /// came or the connection closed.
    ssize_t readSome(char* ptr, size_t size);
    /// All of it, each part waiting at most the write time-out; -1 when it could not be sent.
    ssize_t writeAll(char const* ptr, size_t size);

    bool readable() const;
    bool writable() const;

    int fd() const { return fd_; }

protected:
    DeadlineSocket(int fd, std::chrono::milliseconds writeTimeout);

    enum class Head { complete, tooLarge, missing };

    /// Reads until the buffer holds a whole head, by `deadline`; `missing` when it did not all
    /// come by then or the client closed, `tooLarge` when `limit` bytes came with no end.
    Head readHead(Clock::time_point deadline, size_t limit);

    /// Until when a read waits for bytes.
    virtual Clock::time_point readDeadline() const = 0;
    /// Bytes read from the socket but not yet handed out (a TLS record's rest).
    virtual bool hasPendingBytes() const { return false; }
    /// One read or write on the connection: the count, or -1 when it failed or closed.
    virtual ssize_t receive(char* ptr, size_t size);
    virtual ssize_t send(char const* ptr, size_t size);

    std::string& buffer() { return buffer_; }

private:
    // Whether the connection has bytes (or its end) before `deadline`.
    bool readableBy(Clock::time_point deadline) const;

    int fd_;
    std::chrono::milliseconds writeTimeout_;
    std::string buffer_;
};

}
