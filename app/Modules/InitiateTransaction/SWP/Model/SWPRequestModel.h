// SWPRequestModel.h - one SWP, carried from screen to screen.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/SourceSchemeModel.h"
#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Rebuilt from a flat dictionary: the source part always present.
struct SWPRequestModel {
    std::optional<SourceSchemeModel> sourceSchemeModel;
    std::optional<std::string> transactionId; // "id"

    /// Always a model, though declared to refuse a record.
    static std::optional<SWPRequestModel> fromDict(Dict const& dictValues);

    bool operator==(SWPRequestModel const&) const = default;
};

}
