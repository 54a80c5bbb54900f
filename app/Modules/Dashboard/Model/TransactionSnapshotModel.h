// TransactionSnapshotModel.h - the counts of the investor's recent transactions by status.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>

namespace plenwick {

/// Each count only from a whole number.
struct TransactionSnapshotModel {
    std::optional<int> allCount;
    std::optional<int> expiredCount;
    std::optional<int> pendingCount;
    std::optional<int> processedCount;
    std::optional<int> proposedCount;
    std::optional<int> rejectedCount;
    std::optional<int> reversedCount;

    static TransactionSnapshotModel fromDict(Dict const& dictValues);

    bool operator==(TransactionSnapshotModel const&) const = default;
};

}
