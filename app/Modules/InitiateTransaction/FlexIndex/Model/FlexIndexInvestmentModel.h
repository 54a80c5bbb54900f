// FlexIndexInvestmentModel.h - the four tranches of a flex-index plan and its mode.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// One tranche: the index level at which it is switched and its share of the amount, in percent.
struct SwitchExecutionEntryModel {
    std::optional<double> sensexLevelForSwitch;
    std::optional<double> switchPercentage;

    /// Each value only when it is a JSON number; always a model.
    static SwitchExecutionEntryModel fromDict(Dict const& dictValues);

    bool operator==(SwitchExecutionEntryModel const&) const = default;
};

/// Read from a flat record: the tranches under "switchExecutionDetails" (always four, empty
/// where the record has none), "investmentMode" ("F" fixed, "V" flexible), and the amount,
/// which is read back but never sent.
struct FlexIndexInvestmentModel {
    std::optional<SwitchExecutionEntryModel> firstSwitchExecutionEntry;
    std::optional<SwitchExecutionEntryModel> secondSwitchExecutionEntry;
    std::optional<SwitchExecutionEntryModel> thirdSwitchExecutionEntry;
    std::optional<SwitchExecutionEntryModel> fourthSwitchExecutionEntry;
    std::optional<std::string> investmentMode;
    std::optional<double> amount;

    static FlexIndexInvestmentModel fromDict(Dict const& dictValues);

    /// The tranche of `index` 0…3, nullptr otherwise.
    std::optional<SwitchExecutionEntryModel>* entry(int index);
    std::optional<SwitchExecutionEntryModel> const* entry(int index) const;

    bool operator==(FlexIndexInvestmentModel const&) const = default;
};

}
