// DeadlineSocket.h - a connected socket whose reads and writes end at deadlines, with a read-ahead buffer.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <string>

namespace httpstream {

using Clock = std::chrono::steady_clock;

/// Waits up to `timeout` for the socket to be ready; false when it was not.
bool waitFor(int fd, short events, std::chrono::milliseconds timeout);

/// Replies go out in several writes; without this each waits for the client's delayed ACK.
void sendWithoutDelay(int fd);

/// Bytes written to the connected TCP socket `fd` that the peer has not acknowledged yet, or
/// (`unsentOnly`) that have not even gone out because its receive window is full; 0 when unknown.
size_t queuedBytes(int fd, bool unsentOnly = false);

/// A connected (non-blocking) socket for servers that handle connections themselves. Bytes read
/// ahead (a request's head, read before a thread took the connection) are handed out first. Each
/// wait for the socket ends at the deadline the subclass gives, which may follow the bytes moved
/// so far. A subclass may carry the bytes some other way (TLS) by overriding the `receive`/`send`
/// pair and `hasPendingBytes`.
class DeadlineSocket {
public:
    virtual ~DeadlineSocket() = default;
    DeadlineSocket(DeadlineSocket const&) = delete;
    DeadlineSocket& operator=(DeadlineSocket const&) = delete;

    /// Buffered bytes first, then what the connection has by `readDeadline()`; -1 when nothing
    /// came or the connection closed.
    ssize_t readSome(char* ptr, size_t size);
    /// All of it, each part by `writeDeadline()`; -1 when it could not be sent.
    ssize_t writeAll(char const* ptr, size_t size);

    bool readable() const;
    bool writable() const;

    int fd() const { return fd_; }

protected:
    DeadlineSocket(int fd, std::string readAhead);

    /// Until when a read waits for bytes.
    virtual Clock::time_point readDeadline() const = 0;
    /// Until when a write waits for room. Asked again when a wait ends at it: a deadline that
    /// follows what the peer takes moves on while the socket has no room.
    virtual Clock::time_point writeDeadline() const = 0;
    /// Bytes read from the socket but not yet handed out (a TLS record's rest).
    virtual bool hasPendingBytes() const { return false; }
    /// One read or write on the connection: the count, 0 when it must wait for the socket, or -1
    /// when it failed or closed.
    virtual ssize_t receive(char* ptr, size_t size);
    virtual ssize_t send(char const* ptr, size_t size);

    std::string& buffer() { return buffer_; }

private:
    // Whether the connection has bytes (or its end), or room, before its deadline.
    bool readyBy(short events) const;

    int fd_;
    std::string buffer_;
};

}
