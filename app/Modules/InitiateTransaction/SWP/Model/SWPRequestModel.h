// SWPRequestModel.h - one SWP, carried from screen to screen.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/BankModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/SourceSchemeModel.h"
#include "app/Modules/InitiateTransaction/SWP/Model/SWPTransferOptionModel.h"
#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Rebuilt from a flat dictionary: the source, transfer-option and bank parts always present.
struct SWPRequestModel {
    std::optional<SourceSchemeModel> sourceSchemeModel;
    std::optional<SWPTransferOptionModel> transferOptionModel;
    std::optional<BankModel> bankModel;
    std::optional<std::string> transactionId; // "id"
    bool isFromFavorite = false;

    /// Always a model, though declared to refuse a record.
    static std::optional<SWPRequestModel> fromDict(Dict const& dictValues);

    /// What every approve of the review carries, so that a repeated approve moves no money twice;
    /// made by the review, sent with approves only.
    std::optional<std::string> approvalKey;

    bool operator==(SWPRequestModel const&) const = default;
};

}
