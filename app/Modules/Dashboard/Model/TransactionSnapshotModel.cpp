/*
 * Fills the counts from the reply's members of the same names, each read on its own.
 */
#include "app/Modules/Dashboard/Model/TransactionSnapshotModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

TransactionSnapshotModel TransactionSnapshotModel::fromDict(Dict const& dictValues)
{
    using dict::smallInteger;
    // Matched by position: keep the order of the struct's fields.
    return { smallInteger(dictValues, "allCount"), smallInteger(dictValues, "expiredCount"),
        smallInteger(dictValues, "pendingCount"), smallInteger(dictValues, "processedCount"),
        smallInteger(dictValues, "proposedCount"), smallInteger(dictValues, "rejectedCount"),
        smallInteger(dictValues, "reversedCount") };
}

}
