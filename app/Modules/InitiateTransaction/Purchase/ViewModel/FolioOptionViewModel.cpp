/*
 * Keeps the folio that a purchase or SIP starts from and reports whether one is present, hands out
 * the rows to pick from, and copies the picked folio's investor name into the SIP request.
 */
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/FolioOptionViewModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

FolioOptionViewModel::FolioOptionViewModel(std::optional<std::string> folio)
{
    if (folio)
        folioNumber.emplace(*folio);
}

FolioOptionViewModel::~FolioOptionViewModel() = default;

void FolioOptionViewModel::bind(rx::Variable<std::string> const& folio)
{
    // The bound folio replaces the one given at construction, so the caller puts any earlier
    // choice into it.
    folioNumber = folio;
    allFieldValid = folio.asObservable().map([](std::string const& text) { return !text.empty(); }).shareReplay(1);
}

rx::Observable<FolioRowsReply> FolioOptionViewModel::folioList(std::shared_ptr<MakeTransactionAPI> const& API) const
{
    return folioRows(API);
}

void FolioOptionViewModel::updateInvestorName(FolioViewModel const& folioViewModel)
{
    if (!sipRequestModel)
        sipRequestModel = SipRequestModel::fromDict(Dict::object()).value_or(SipRequestModel {});
    sipRequestModel->investorNameBasedOnFolio = folioViewModel.folioModel.investorName.value_or("");
}

}
