// AccountNumberModel.h - one account of the investor at a TPV-enabled bank.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

struct AccountNumberModel {
    /// "accountNumber", when it holds text.
    std::optional<std::string> accNumber;

    static AccountNumberModel fromDict(Dict const& dictValues);

    bool operator==(AccountNumberModel const&) const = default;
};

}
