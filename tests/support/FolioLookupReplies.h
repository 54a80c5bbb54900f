// FolioLookupReplies.h - replies of the folio and scheme lookups the statement and unclaimed
// forms ask.
#pragma once

#include "platform/json/Dict.h"
#include "tests/support/SignInTestSupport.h"

#include <string>
#include <utility>
#include <vector>

namespace test {

/// "/folio/active-list": the folios of these numbers, with the given active flag.
inline net::FakeReply folioListReply(std::vector<std::string> const& numbers, bool active = true)
{
    auto list = Dict::array();
    for (auto const& number : numbers)
        list.push_back(Dict { { "folioId", "id" + number }, { "folioNumber", number }, { "activeFlag", active } });
    return envelope(true, "OK", Dict { { "folioList", list } });
}

/// "/folio/schemes": these (name, code) schemes.
inline net::FakeReply schemeListReply(std::vector<std::pair<std::string, std::string>> const& schemes)
{
    auto records = Dict::array();
    for (auto const& [name, code] : schemes)
        records.push_back(Dict { { "schemeName", name }, { "schemeCode", code } });
    return envelope(true, "OK", Dict { { "schemes", records } });
}

}
