#include "server/routes/PageWindow.h"

#include "platform/json/Dict.h"

#include <algorithm>
#include <limits>

namespace server {

namespace {

/// The member as a whole number of at least `least`, `absent` when it is missing; none otherwise.
std::optional<long long> wholeAtLeast(Dict const& params, char const* key, long long least, long long absent)
{
    auto const* found = dict::member(params, key);
    if (!found)
        return absent;
    // Above the signed range an unsigned number would read back wrapped.
    if (found->is_number_unsigned() && found->get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
        return std::nullopt;
    auto value = dict::integer(params, key);
    if (!value || *value < least)
        return std::nullopt;
    return value;
}

}

std::optional<PageWindow> pageWindow(Dict const& params)
{
    auto index = wholeAtLeast(params, "pageIndex", 0, 0);
    auto limit = wholeAtLeast(params, "pageLimit", 1, 20);
    if (!index || !limit)
        return std::nullopt;
    return PageWindow { .index = *index, .limit = std::min(*limit, 100LL) };
}

}
