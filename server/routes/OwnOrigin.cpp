// OwnOrigin.cpp - the one place an address is built from the host a request names.
#include "server/routes/Routes.h"

#include "server/Router.h"
#include "server/StandInServer.h"

#include <arpa/inet.h>

#include <cctype>
#include <charconv>
#include <string_view>

namespace server {

namespace {

// A DNS name or a dotted IPv4 address: labels of letters, digits and inner hyphens.
bool isHostName(std::string_view name)
{
    if (name.empty() || name.size() > 253)
        return false;
    while (true) {
        auto dot = name.find('.');
        auto label = name.substr(0, dot);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
            return false;
        for (unsigned char c : label) {
            if (!std::isalnum(c) && c != '-')
                return false;
        }
        if (dot == std::string_view::npos)
            return true;
        name.remove_prefix(dot + 1);
    }
}

bool isIpv6Literal(std::string_view bracketed)
{
    if (bracketed.size() < 3 || bracketed.size() > 47 || bracketed.front() != '[' || bracketed.back() != ']')
        return false;
    std::string address(bracketed.substr(1, bracketed.size() - 2));
    in6_addr parsed {};
    return ::inet_pton(AF_INET6, address.c_str(), &parsed) == 1;
}

bool isPort(std::string_view digits)
{
    unsigned port = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    return !digits.empty() && digits.size() <= 5 && error == std::errc() && end == digits.data() + digits.size() && port > 0
        && port <= 65535;
}

// A Host header as RFC 9110 has it: a name or an IP literal, and an optional port.
bool isHostHeader(std::string_view host)
{
    auto colon = host.rfind(':');
    if (colon != std::string_view::npos && host.find(']', colon) == std::string_view::npos) {
        if (!isPort(host.substr(colon + 1)))
            return false;
        host = host.substr(0, colon);
    }
    return host.starts_with('[') ? isIpv6Literal(host) : isHostName(host);
}

}

std::string ownOrigin(StandInServer& server, Request const& request)
{
    auto base = server.baseUrl();
    auto host = request.header("Host").value_or("");
    if (!isHostHeader(host))
        return base;
    return base.substr(0, base.find("://")) + "://" + host;
}

}
