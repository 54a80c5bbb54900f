// PageWindow.h - the page a list route is asked for ("pageIndex" from 0, "pageLimit" rows), read
// from an untrusted body and laid over the list without forming a product that could overflow.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>

namespace server {

/// The refusal of a page index or limit that is no whole number in range.
inline constexpr char const* unreadablePageMessage
    = "Please ask for a page by a whole page index from 0 and a whole page size from 1.";

/// Rows [index × limit, (index + 1) × limit) of a list. A page past the end holds no row, however
/// large its index.
struct PageWindow {
    long long index = 0;
    long long limit = 20;

    /// Whether row `row` (from 0) is on this page.
    bool holds(long long row) const { return row >= 0 && row / limit == index; }
};

/// The page `params` asks for: page 0 and 20 rows where a member is absent, a size above 100
/// taken as 100; none when either member is not a whole number, is negative, is beyond 64 bits,
/// or asks for pages of no rows.
std::optional<PageWindow> pageWindow(Dict const& params);

}
