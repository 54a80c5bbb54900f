// SchemeAndBankListModel.h - a folio's instantly redeemable schemes and its payout banks.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/BankModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"
#include "platform/json/DictFwd.h"

#include <optional>
#include <vector>

namespace plenwick {

/// "schemeList" and "bankList", each only when it is a list of objects: a list holding any
/// other element is no list at all.
struct SchemeAndBankListModel {
    std::optional<std::vector<SchemeModel>> schemeModels;
    std::optional<std::vector<BankModel>> bankModels;

    /// Always a model.
    static std::optional<SchemeAndBankListModel> fromDict(Dict const& dictValues);

    bool operator==(SchemeAndBankListModel const&) const = default;
};

}
