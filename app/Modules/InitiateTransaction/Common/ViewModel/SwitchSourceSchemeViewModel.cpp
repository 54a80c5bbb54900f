/*
 * Holds the chosen folio, scheme and holdings in one source model and mirrors its name, code and
 * folio number into observable variables. Changes go into the model first and are then announced
 * through `sourceSchemeModelChanged()`. The usual path is `setFolioModel`,
 * `updateSourceSchemeModel`, `schemeValues` and then `validate`, since a new folio clears the
 * scheme and a new scheme clears the holdings. `validate` is a separate step: loading holdings
 * does not update `isValueModelValid`, which keeps its last result until `validate` runs again.
 */
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchSourceSchemeViewModel.h"

#include "app/Modules/InitiateTransaction/Common/DataController/MakeTransactionAPI.h"
#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

SwitchSourceSchemeViewModel::SwitchSourceSchemeViewModel(std::optional<SourceSchemeModel> model)
    : sourceSchemeModel_(model ? std::move(*model) : SourceSchemeModel::fromDict(Dict::object()))
{
    schemeName.setValue(sourceSchemeModel_.schemeName.value_or(""));
    schemeCode.setValue(sourceSchemeModel_.schemeCode.value_or(""));
    folioNumber.setValue(sourceSchemeModel_.folioNumber.value_or(""));
}

void SwitchSourceSchemeViewModel::setSourceSchemeModel(SourceSchemeModel model)
{
    sourceSchemeModel_ = std::move(model);
    sourceSchemeModelChanged();
}

void SwitchSourceSchemeViewModel::setFolioModel(std::optional<FolioModel> folio)
{
    folioModel_ = std::move(folio);
    // The scheme and holdings belong to the former folio, so they go with it; passing no folio
    // clears the number as well.
    sourceSchemeModel_.folioNumber = folioModel_ ? folioModel_->folioNumber : std::nullopt;
    sourceSchemeModel_.schemeCode.reset();
    sourceSchemeModel_.schemeName.reset();
    sourceSchemeModel_.maxAmount.reset();
    sourceSchemeModel_.schemeValue = SchemeValueModel {};
    sourceSchemeModelChanged();
}

void SwitchSourceSchemeViewModel::sourceSchemeModelChanged()
{
    // The model is complete before the first variable emits, so an observer can read all of it at
    // once. The variables change one at a time, however: going from scheme A with code 1 to B with
    // code 2, a combined stream briefly sees B with 1.
    schemeName.setValue(sourceSchemeModel_.schemeName.value_or(""));
    schemeCode.setValue(sourceSchemeModel_.schemeCode.value_or(""));
    folioNumber.setValue(sourceSchemeModel_.folioNumber.value_or(""));
}

void SwitchSourceSchemeViewModel::updateSourceSchemeModel(SchemeModel const& model)
{
    sourceSchemeModel_.schemeValue = SchemeValueModel {};
    sourceSchemeModel_.schemeCode = model.schemeCode;
    sourceSchemeModel_.schemeName = model.schemeName;
    sourceSchemeModel_.maxAmount = model.maxAmount;
    sourceSchemeModelChanged();
}

void SwitchSourceSchemeViewModel::bind()
{
    // The variables emit again even with unchanged values, so the repeats are dropped here to
    // notify the page only when the answer changes.
    allFieldValid = rx::combineLatest(schemeName.asObservable(), schemeCode.asObservable(), isValueModelValid.asObservable(),
        [](std::string const& name, std::string const& code, bool valid) { return !name.empty() && !code.empty() && valid; })
                        .distinctUntilChanged()
                        .shareReplay(1);
    showValues = rx::combineLatest(schemeName.asObservable(), schemeCode.asObservable(),
        [](std::string const& name, std::string const& code) { return !name.empty() && !code.empty(); })
                     .distinctUntilChanged()
                     .shareReplay(1);
}

std::optional<std::string> SwitchSourceSchemeViewModel::validate(std::optional<TransactType> transactType)
{
    auto const& free = sourceSchemeModel_.schemeValue.freeValueAmount;
    // A missing free amount counts as 0 and therefore fails both rules below.
    auto const amount = free.value_or(0);
    if (transactType == TransactType::stp || transactType == TransactType::flexSTP) {
        bool valid = amount > minimumSTPSourceValue;
        isValueModelValid.setValue(valid);
        // For an STP, 15000 passes, 8000 fails with the message, and a missing amount fails
        // silently, because the holdings may not have arrived yet. No message therefore does not
        // mean valid; `isValueModelValid` holds the answer.
        if (!valid && free)
            return "Source scheme must have valuation of minimum Rs.12000 or above";
        return std::nullopt;
    }
    isValueModelValid.setValue(amount > 0);
    return std::nullopt;
}

std::optional<SchemeModel> SwitchSourceSchemeViewModel::filterSchemeWithSchemeCode(
    std::vector<SchemeCellViewModel> const& schemeCellVMs, std::string const& schemeCode) const
{
    for (auto const& row : schemeCellVMs) {
        // Codes are compared exactly and the first match wins if a code appears twice.
        if (row.schemeCode() == schemeCode)
            return row.schemeModel;
    }
    return std::nullopt;
}

rx::Observable<FolioRowsReply> SwitchSourceSchemeViewModel::folioList(std::shared_ptr<MakeTransactionAPI> const& API) const
{
    return folioRows(API);
}

rx::Observable<FolioRowsReply> folioRows(std::shared_ptr<MakeTransactionAPI> const& API)
{
    return folioRowsOf(API->folioList());
}

rx::Observable<FolioRowsReply> folioRowsOf(rx::Observable<Reply<std::vector<FolioModel>>> const& folios)
{
    return folios
        .observeOn(rx::MainScheduler::instance)
        .map([](FolioListReply const& reply) {
            // A failed reply carries no rows, while success without folios carries an empty list.
            FolioRowsReply rows { reply.success, reply.message, std::nullopt };
            if (reply.success && reply.payload) {
                rows.payload.emplace();
                for (auto const& folio : *reply.payload)
                    rows.payload->push_back({ folio });
            }
            return rows;
        })
        .shareReplay(1);
}

rx::Observable<SchemeValueViewReply> SwitchSourceSchemeViewModel::schemeValues(
    std::shared_ptr<MakeTransactionAPI> const& API, std::string const& folioNumber, std::string const& schemeCode,
    TransactType transactionType)
{
    // Clearing happens at the call, not on subscription, so old holdings are not shown against the
    // new request while it is out.
    sourceSchemeModel_.schemeValue = SchemeValueModel {};
    sourceSchemeModelChanged();
    std::weak_ptr<SwitchSourceSchemeViewModel*> weak = self_;
    return API->folioSchemeValue(folioNumber, schemeCode, std::string(value(transactionType)))
        .observeOn(rx::MainScheduler::instance)
        .filter([weak, folioNumber, schemeCode](SchemeValueReply const&) {
            // The investor may have chosen another folio or scheme meanwhile: these holdings
            // are not theirs.
            auto self = weak.lock();
            // The reply must match the choice as it stands on arrival. If "B2" was chosen after
            // asking for "A1", the reply for "A1" is dropped, also when it reports a failure. The
            // model must therefore already hold the folio and scheme passed in, or their own reply
            // is dropped too.
            return self && (*self)->sourceSchemeModel_.folioNumber.value_or("") == folioNumber
                && (*self)->sourceSchemeModel_.schemeCode.value_or("") == schemeCode;
        })
        .map([weak](SchemeValueReply const& reply) {
            SchemeValueViewReply holdings { reply.success, reply.message, std::nullopt };
            auto self = weak.lock();
            // A failed reply still reaches the page with its message, but without a payload, and
            // the holdings stay cleared.
            if (self && reply.success && reply.payload) {
                (*self)->sourceSchemeModel_.schemeValue = *reply.payload;
                (*self)->sourceSchemeModelChanged();
                holdings.payload = SchemeValueViewMode { *reply.payload };
            }
            return holdings;
        })
        .shareReplay(1);
}

}
