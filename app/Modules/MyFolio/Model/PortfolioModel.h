// PortfolioModel.h - one holding: a scheme held in a folio.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

/// Each field is empty when its key is missing or of another JSON type.
struct PortfolioModel {
    std::optional<std::string> schemeName; ///< "scheme"
    std::optional<std::string> schemeCode;
    std::optional<std::string> folioNumber;
    std::optional<double> costValue; ///< "purchaseValue", rupees
    std::optional<double> marketValue; ///< "currentValue", rupees
    std::optional<double> closingUnits; ///< "totalUnit"
    std::optional<std::string> nav; ///< as the server wrote it
    std::optional<std::string> avgNav; ///< "navAverage"
    std::optional<double> xirr; ///< "irr"
    std::optional<std::string> asOn; ///< "navDate", as the server wrote it
    /// "action": the transactions the holding allows; none unless every element is text.
    std::optional<std::vector<std::string>> actionsArray;

    static PortfolioModel fromDict(Dict const& dictValues);

    bool operator==(PortfolioModel const&) const = default;
};

}
