/*
 * Reports the numeric address and port of either end of the stream's socket, by asking the system
 * on each call and turning the answer into text.
 */
#include "tools/httpstream/SocketStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace httpstream {

namespace {

void addressOf(sockaddr_storage const& address, std::string& ip, int& port)
{
    char text[INET6_ADDRSTRLEN] = {};
    // The family says which structure the storage really holds. For another family `ip` becomes
    // empty and `port` keeps its value.
    if (address.ss_family == AF_INET) {
        auto const& v4 = reinterpret_cast<sockaddr_in const&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        // Ports are stored in network byte order: the bytes 1F 90 mean 8080.
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        auto const& v6 = reinterpret_cast<sockaddr_in6 const&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

}

void SocketStream::get_remote_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address {};
    socklen_t length = sizeof address;
    // If the call fails, as on a socket without a peer, both outputs stay as the caller set them.
    if (::getpeername(fd(), reinterpret_cast<sockaddr*>(&address), &length) == 0)
        addressOf(address, ip, port);
}

void SocketStream::get_local_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address {};
    socklen_t length = sizeof address;
    if (::getsockname(fd(), reinterpret_cast<sockaddr*>(&address), &length) == 0)
        addressOf(address, ip, port);
}

}
