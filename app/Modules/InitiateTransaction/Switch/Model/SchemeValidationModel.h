// SchemeValidationModel.h - a scheme's switch-out and switch-in limits for one folio.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Each field only from its own key and of its own JSON kind; anything else leaves it empty.
/// Readers say what an empty field counts as.
struct SchemeValidationModel {
    std::optional<std::string> endingType;
    std::optional<std::string> investmentOption;
    std::optional<double> navValue;
    std::optional<std::string> schemeType;
    std::optional<std::string> validationType;
    std::optional<double> switchAmtMultiples;
    std::optional<double> switchOutMinAmt;
    std::optional<double> switchOutMinUnit;
    std::optional<double> switchOutMaxUnit;
    std::optional<double> switchOutMaxAmt;
    std::optional<double> switchInMinUnit;
    std::optional<double> switchInMaxAmt;
    std::optional<double> switchInMaxUnit;
    std::optional<double> switchInMinAmt;
    std::optional<std::string> switchInUnitEnabled;
    std::optional<double> switchInMinAddlPurchaseAmt;
    std::optional<bool> addlswitchInPurchase;
    std::optional<bool> dividendReinvestmentApplicable;
    std::optional<bool> dividendPayoutApplicable;

    /// Always a record, though declared to refuse one.
    static std::optional<SchemeValidationModel> fromDict(Dict const& dictValues);

    bool operator==(SchemeValidationModel const&) const = default;
};

/// The payload a page receives for a successful validation.
struct SchemeValidationViewModel {
    SchemeValidationModel schemeValidationModel;

    bool operator==(SchemeValidationViewModel const&) const = default;
};

}
