/*
 * Holds the scheme type in force and, once bound, the HoldingsList that follows it. The header
 * texts are worked out from that list on each call, so they show whatever its latest page left
 * there.
 */
#include "app/Modules/MyFolio/ViewModel/HoldingsViewModel.h"

namespace plenwick {

HoldingsViewModel::~HoldingsViewModel() = default;

void HoldingsViewModel::bind(Input const& input, std::shared_ptr<MyFolioAPI> API)
{
    // Built in place because HoldingsList's constructor captures its own address in a
    // subscription. The folio is read once, here, so it must be set before bind.
    list_.emplace(HoldingsList::Input { schemeType_.asObservable(), input.lastRowShown, input.retry }, std::move(API), requestedFolio());
}

void HoldingsViewModel::applySchemeType(std::string schemeType)
{
    schemeType_.onNext(std::move(schemeType));
}

std::string HoldingsViewModel::totalCountValue() const
{
    // An unbound list and a list without a count both read as 0.
    return std::to_string(list_ && list_->totalCount ? *list_->totalCount : 0);
}

std::string HoldingsViewModel::totalCurrentValue() const
{
    auto const* totals = list_ && list_->constantDataViewModel ? &list_->constantDataViewModel->myFolioConstantDataModel : nullptr;
    return rupeesWithTwoDecimals(totals ? totals->totalCurrentValue : std::nullopt);
}

std::string HoldingsViewModel::totalPurchaseValue() const
{
    auto const* totals = list_ && list_->constantDataViewModel ? &list_->constantDataViewModel->myFolioConstantDataModel : nullptr;
    return rupeesWithTwoDecimals(totals ? totals->totalPurchaseValue : std::nullopt);
}

}
