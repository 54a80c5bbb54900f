// SocketStream.h - an httplib stream over a socket whose request head has a deadline.
#pragma once

#include "tools/httpstream/DeadlineSocket.h"

#include <httplib.h>

#include <string>

namespace httpstream {

/// httplib's stream over a `DeadlineSocket`, for httplib servers that handle connections
/// themselves: httplib reads the head from the buffer `readHead` filled.
class SocketStream : public httplib::Stream, public DeadlineSocket {
public:
    bool is_readable() const override { return readable(); }
    bool is_writable() const override { return writable(); }
    ssize_t read(char* ptr, size_t size) override { return readSome(ptr, size); }
    ssize_t write(char const* ptr, size_t size) override { return writeAll(ptr, size); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return fd(); }

protected:
    using DeadlineSocket::DeadlineSocket;
};

}
