/*
 * Turns a stored transfer option into what the review row shows, deciding by the model's codes. A
 * missing frequency differs from both "BZ" and "OW", so it hides the instalment count and the day
 * alike.
 */
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPTransferOptionCellViewModel.h"

#include "app/Helper/Extension/DoubleText.h"

#include <charconv>

namespace plenwick {

std::string STPTransferOptionCellViewModel::amount() const
{
    return reviewAmountText(transferOptionModel.amount);
}

bool STPTransferOptionCellViewModel::isAmountHidden() const
{
    return transferOptionModel.stpType == "V";
}

bool STPTransferOptionCellViewModel::isInstallmentHidden() const
{
    return transferOptionModel.frequency != "BZ";
}

bool STPTransferOptionCellViewModel::isDayOfTransferViewHidden() const
{
    return transferOptionModel.frequency != "OW";
}

std::string STPTransferOptionCellViewModel::dayOfTransfer() const
{
    if (!transferOptionModel.stpDay)
        return {};
    std::string_view text = *transferOptionModel.stpDay;
    // std::from_chars accepts a minus sign but no plus, so a leading plus is removed first: "+3"
    // is read as 3 and gives names[1], "Tuesday".
    if (text.starts_with('+'))
        text.remove_prefix(1);
    long long day = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), day);
    // The whole text must be used up, so "3rd" gives an empty result and not "Tuesday".
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return {};
    static constexpr char const* names[] = { "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday" };
    return day >= 2 && day <= 7 ? names[day - 2] : "Sunday";
}

}
