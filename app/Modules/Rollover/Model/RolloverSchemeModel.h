// RolloverSchemeModel.h - a scheme open for rollover, with the investor's folios in it.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/SchemeValueModel.h"
#include "platform/json/DictFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

/// One folio of the scheme with its holdings; a missing or malformed "currentValue" gives
/// holdings with every figure absent.
struct FolioDetailModel {
    std::optional<std::string> folioNumber;
    SchemeValueModel currentValue;

    static FolioDetailModel fromDict(Dict const& dictValues);

    bool operator==(FolioDetailModel const&) const = default;
};

/// The dates are kept as sent; nothing reads them. `folioDetails` is empty when the key holds
/// no list.
struct RolloverSchemeModel {
    std::optional<std::string> schemeCode;
    std::optional<std::string> schemeName;
    std::optional<std::string> rolloverInitiatedDate;
    std::optional<std::string> rolloverExpiryDate;
    std::vector<FolioDetailModel> folioDetails;

    static RolloverSchemeModel fromDict(Dict const& dictValues);

    bool operator==(RolloverSchemeModel const&) const = default;
};

}
