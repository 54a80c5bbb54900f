/*
 * Holds the chosen folio and scheme twice: as the model that goes into the request and as
 * observable values for the page. Each setter updates the model first and the observables after
 * it, and bind() derives from those observables whether the page is complete and whether the
 * scheme's values show. Folio rows and the combined scheme-and-bank list are fetched through the
 * API passed in; the scheme lookups work on the list held in schemeAndBankListViewModel.
 */
#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/InstantRedeemSourceSchemeViewModel.h"

#include "app/Helper/Extension/DecimalText.h"
#include "app/Helper/Extension/DoubleText.h"
#include "app/Helper/Extension/RoundTo.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/DataController/MakeInstanrRedeemTransactionAPI.h"
#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

InstantRedeemSourceSchemeViewModel::InstantRedeemSourceSchemeViewModel(std::optional<InstantRedeemSourceSchemeModel> model)
    : sourceSchemeModel(model.value_or(InstantRedeemSourceSchemeModel::fromDict(Dict::object())))
{
    schemeCode.setValue(sourceSchemeModel.schemeCode.value_or(""));
    schemeName.setValue(sourceSchemeModel.schemeName.value_or(""));
    folioNumber.setValue(sourceSchemeModel.folioNumber.value_or(""));
    maxAmount.setValue(maxAmountText(sourceSchemeModel.maxAmount));
}

// No maximum gives empty text, while an unreadable one counts as 0. The two stay distinct here,
// but the completeness check in bind() refuses both empty text and "0.0".
std::string InstantRedeemSourceSchemeViewModel::maxAmountText(std::optional<std::string> const& maxAmount)
{
    if (!maxAmount)
        return "";
    return doubleText(roundTo(readDecimal(*maxAmount).value_or(0), 2));
}

// Only the folio changes here; scheme name, code and maximum keep their values until
// updateSourceSchemeModel() runs. A null folio clears the number in both model and observable.
void InstantRedeemSourceSchemeViewModel::setFolioModel(std::optional<FolioModel> folio)
{
    folioModel_ = std::move(folio);
    auto number = folioModel_ ? folioModel_->folioNumber : std::nullopt;
    sourceSchemeModel.folioNumber = number;
    folioNumber.setValue(number.value_or(""));
}

// Assigns both result streams, so it has to run before anything subscribes to them.
void InstantRedeemSourceSchemeViewModel::bind()
{
    allFieldValid = rx::combineLatest(folioNumber.asObservable(), schemeName.asObservable(), schemeCode.asObservable(),
        maxAmount.asObservable(),
        [](std::string const& folio, std::string const& name, std::string const& code, std::string const& maximum) {
            // Picking a first scheme sets name, code and maximum one after another, so this is
            // evaluated at each step. It stays false until the maximum arrives, and
            // distinctUntilChanged passes on only the final change to true.
            return !folio.empty() && !name.empty() && !code.empty() && !maximum.empty() && maximum != "0.0";
        })
                        .distinctUntilChanged()
                        .shareReplay(1);
    showValues = rx::combineLatest(schemeName.asObservable(), schemeCode.asObservable(),
        [](std::string const& name, std::string const& code) { return !name.empty() && !code.empty(); })
                     .distinctUntilChanged()
                     .shareReplay(1);
}

void InstantRedeemSourceSchemeViewModel::schemeNameForSavedTransaction()
{
    if (!schemeAndBankListViewModel)
        return;
    auto code = schemeCode.value();
    // Refreshes name and maximum from the fetched list by matching the saved code. With no match
    // the saved values stay; if a code occurs twice, the last row wins because the loop runs on.
    for (auto const& row : schemeAndBankListViewModel->schemeViewModels()) {
        if (row.schemeModel.schemeCode.value_or("") == code)
            updateSourceSchemeModel(row.schemeModel);
    }
}

void InstantRedeemSourceSchemeViewModel::updateSourceSchemeModel(SchemeModel const& model)
{
    sourceSchemeModel.schemeCode = model.schemeCode;
    sourceSchemeModel.schemeName = model.schemeName;
    sourceSchemeModel.maxAmount = model.maxAmount;
    schemeName.setValue(model.schemeName.value_or(""));
    schemeCode.setValue(model.schemeCode.value_or(""));
    maxAmount.setValue(maxAmountText(model.maxAmount));
}

void InstantRedeemSourceSchemeViewModel::updateSchemeData(int selectedRow)
{
    // With three schemes, rows 0 to 2 are taken, and -1 or 3 leaves the current choice as it was.
    if (!schemeAndBankListViewModel || selectedRow < 0 || selectedRow >= schemeListCount())
        return;
    updateSourceSchemeModel(schemeAndBankListViewModel->schemeViewModels()[static_cast<size_t>(selectedRow)].schemeModel);
}

int InstantRedeemSourceSchemeViewModel::schemeListCount() const
{
    // A list not yet fetched and a list without schemes both count as 0, so the index checks that
    // use this count also guard the dereferences after them.
    if (!schemeAndBankListViewModel || !schemeAndBankListViewModel->schemeAndBankListModel.schemeModels)
        return 0;
    return static_cast<int>(schemeAndBankListViewModel->schemeAndBankListModel.schemeModels->size());
}

std::string InstantRedeemSourceSchemeViewModel::schemeNameOfSelectedRow(int index) const
{
    if (index < 0 || index >= schemeListCount())
        return "";
    return (*schemeAndBankListViewModel->schemeAndBankListModel.schemeModels)[static_cast<size_t>(index)].schemeName.value_or("");
}

rx::Observable<FolioRowsReply> InstantRedeemSourceSchemeViewModel::folioList(
    std::shared_ptr<MakeInstanrRedeemTransactionAPI> const& API) const
{
    return folioRowsOf(API->folioList());
}

rx::Observable<SchemeAndBankListRowsReply> InstantRedeemSourceSchemeViewModel::fetchSchemeAndBankListForInstantRedeem(
    std::shared_ptr<MakeInstanrRedeemTransactionAPI> const& API) const
{
    // Without a folio no request goes out; the caller gets an immediate unsuccessful reply with an
    // empty message.
    if (folioNumber.value().empty())
        return rx::just(SchemeAndBankListRowsReply { false, "", std::nullopt }).shareReplay(1);
    return API->schemeListAndBankListForInstantRedeem(folioNumber.value())
        .observeOn(rx::MainScheduler::instance)
        .map([](SchemeAndBankListReply const& reply) {
            SchemeAndBankListRowsReply rows { reply.success, reply.message, std::nullopt };
            // Rows are filled only for a successful reply that carries a payload, so a caller must
            // test the payload as well as the success flag. Sharing the stream lets several
            // subscribers use one request and gives a late one the last reply.
            if (reply.success && reply.payload)
                rows.payload = SchemeAndBankListViewModel { *reply.payload };
            return rows;
        })
        .shareReplay(1);
}

}
