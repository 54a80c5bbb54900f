// IncomeSlabModel.h - one record of a folio reference list: a gross annual income slab; its code is a number.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Each field counts only when its key holds the stated type.
struct IncomeSlabModel {
    std::optional<long long> incomeCode;
    std::optional<std::string> incomeDescription;

    /// Always a record.
    static IncomeSlabModel fromDict(Dict const& dictValues);

    bool operator==(IncomeSlabModel const&) const = default;
};

/// One picker row; the page reads the record's fields through it.
struct IncomeSlabViewModel {
    IncomeSlabModel incomeSlabModel;

    bool operator==(IncomeSlabViewModel const&) const = default;
};

}
