// MyFolioListModel.h - the investor's folio numbers, as the folio list reply gives them.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

struct MyFolioNumberModel {
    std::optional<std::string> folioNumber;

    bool operator==(MyFolioNumberModel const&) const = default;
};

struct MyFolioListModel {
    /// One entry per string of "folioMap", in order; none when "folioMap" is not an array of
    /// strings only (one number among them spoils the whole list).
    std::optional<std::vector<MyFolioNumberModel>> folioNumbersList;

    static MyFolioListModel fromDict(Dict const& dictValues);

    bool operator==(MyFolioListModel const&) const = default;
};

}
