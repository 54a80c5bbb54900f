/*
 * Turns an error kind into a fixed label; the views point at string literals, so they never
 * dangle.
 */
#include "platform/net/Error.h"

namespace net {

std::string_view name(Error::Kind kind)
{
    // With no default case, compilers can warn about an unlisted kind.
    switch (kind) {
    case Error::Kind::TimedOut:
        return "timedOut";
    case Error::Kind::Cancelled:
        return "cancelled";
    case Error::Kind::ServerTrustFailed:
        return "serverTrustFailed";
    case Error::Kind::CannotConnect:
        return "cannotConnect";
    case Error::Kind::UnacceptableStatus:
        return "unacceptableStatus";
    case Error::Kind::SessionInvalidated:
        return "sessionInvalidated";
    case Error::Kind::OutcomeUnknown:
        return "outcomeUnknown";
    case Error::Kind::RedirectRefused:
        return "redirectRefused";
    case Error::Kind::Other:
        return "other";
    }
    // Reached only by values outside the listed cases; falling off the end would be undefined
    // behaviour.
    return "other";
}

}
