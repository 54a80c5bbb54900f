/*
 * Rejects blanks and control characters first, then looks for a known scheme with a host behind
 * it.
 */
#include "app/Helper/Extension/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace plenwick {

bool isWebAddress(std::string const& text)
{
    if (std::any_of(text.begin(), text.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; }))
        return false;
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (std::string scheme : { "https://", "http://" }) {
        if (lower.rfind(scheme, 0) != 0)
            continue;
        auto host = lower.substr(scheme.size());
        auto end = host.find_first_of("/?#");
        return !host.substr(0, end).empty();
    }
    return false;
}

}
