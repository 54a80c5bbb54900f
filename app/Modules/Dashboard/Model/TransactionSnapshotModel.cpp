#include "app/Modules/Dashboard/Model/TransactionSnapshotModel.h"

#include "platform/json/Dict.h"

#include <limits>

namespace plenwick {

static std::optional<int> count(Dict const& dictValues, char const* key)
{
    auto value = dict::integer(dictValues, key);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

TransactionSnapshotModel TransactionSnapshotModel::fromDict(Dict const& dictValues)
{
    return { count(dictValues, "allCount"), count(dictValues, "expiredCount"), count(dictValues, "pendingCount"),
        count(dictValues, "processedCount"), count(dictValues, "proposedCount"), count(dictValues, "rejectedCount"),
        count(dictValues, "reversedCount") };
}

}
