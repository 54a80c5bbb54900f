/*
 * Derives the details screen's texts and rows from one AumModel on every call, caching nothing, so
 * a changed model shows at the next read.
 */
#include "app/Modules/Dashboard/ViewModel/AumDetailsViewModel.h"

#include "app/Helper/Extension/DoubleText.h"
#include "app/Helper/Extension/RoundTo.h"
#include "platform/store/LocalizationTable.h"

namespace plenwick {

std::string AumDetailsViewModel::percentStr() const
{
    // A missing share counts as 0; 45.678 is rounded to 45.68 before the text is made.
    return doubleText(roundTo(aumModel.percentage.value_or(0), 2)) + " %";
}

std::vector<TopSchemeCellViewModel> AumDetailsViewModel::cellVMs() const
{
    std::vector<TopSchemeCellViewModel> rows;
    // The loop keeps the temporary list from value_or alive until it ends.
    for (auto const& scheme : aumModel.topSchemesList.value_or(std::vector<TopSchemeModel> {}))
        rows.push_back({ scheme });
    return rows;
}

std::string AumDetailsViewModel::titleWithCount() const
{
    return store::localizedString("Top") + " " + std::to_string(cellVMs().size()) + " " + store::localizedString("Performing Scheme for") + " "
        + aumClassName(aumType());
}

std::string rupeesShortest(std::optional<double> amount)
{
    return "₹ " + doubleText(amount.value_or(0));
}

}
