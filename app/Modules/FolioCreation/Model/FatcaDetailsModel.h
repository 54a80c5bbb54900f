// FatcaDetailsModel.h - the FATCA and PEP page's part of a folio request.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Read from a saved folio's "soleApplicantDetail"; the shown names are filled by the page.
struct FatcaDetailsModel {
    std::optional<std::string> birthCountryName;
    std::optional<std::string> addressType;
    std::optional<std::string> birthCountryCode;
    std::optional<std::string> addressTypeCode;
    /// "POLITICAL", "POLITICALLY_RELATED" or "NONE".
    std::optional<std::string> politicalStatus;
    std::optional<std::string> birthPlaceName;

    /// Always a model; a mistyped key leaves its field empty.
    static FatcaDetailsModel fromDict(Dict const& dictValues);

    bool operator==(FatcaDetailsModel const&) const = default;
};

}
