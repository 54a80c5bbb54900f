// AccountTypeModel.h - one record of a folio reference list: a bank account type.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Each field counts only when its key holds the stated type.
struct AccountTypeModel {
    std::optional<std::string> accountType;
    std::optional<std::string> accountTypeCode;

    /// Always a record.
    static AccountTypeModel fromDict(Dict const& dictValues);

    bool operator==(AccountTypeModel const&) const = default;
};

/// One picker row; the page reads the record's fields through it.
struct AccountTypeViewModel {
    AccountTypeModel accountTypeModel;

    bool operator==(AccountTypeViewModel const&) const = default;
};

}
