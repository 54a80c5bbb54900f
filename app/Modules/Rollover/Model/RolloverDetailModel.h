// RolloverDetailModel.h - one rollover request of a folio's history, as the server reports it.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Each field holds its key's value only when that is text; nothing is converted.
struct RolloverDetailModel {
    std::optional<std::string> amountOrUnits;
    std::optional<std::string> callCompletedDate;
    std::optional<std::string> camsRefNo;
    std::optional<std::string> folioNo;
    std::optional<std::string> msgCompletedDate;
    std::optional<std::string> msgCompletedTime;
    std::optional<std::string> msgCreatedTime;
    std::optional<std::string> msgCurrentStatus;
    std::optional<std::string> msgDescription;
    std::optional<std::string> msgFromUser;
    std::optional<std::string> msgId;
    std::optional<std::string> msgToUser;
    std::optional<std::string> msgType;
    std::optional<std::string> rolloverMode;
    std::optional<std::string> schemeCode;
    std::optional<std::string> schemeName;

    static RolloverDetailModel fromDict(Dict const& dictValues);

    bool operator==(RolloverDetailModel const&) const = default;
};

}
