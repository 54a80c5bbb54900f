/*
 * Drives the folio review from its own copy of the folio. The summary getters copy parts out of
 * requestModel, and both request bodies are built from it. bind turns button taps into requests,
 * and each reply handled writes the folio's identifiers back into requestModel before the page
 * hears the result. A later Save or Submit thus carries what an earlier reply brought.
 */
#include "app/Modules/FolioCreation/ViewModel/ReviewFolioViewModel.h"

#include "app/Helper/RandomIdentifier.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/FolioCreation/DataController/UpdateFolioAPI.h"
#include "app/Modules/FolioCreation/Model/FolioRequestBody.h"
#include "app/Modules/FolioCreation/ViewModel/FolioCreationPageViewModel.h"
#include "platform/json/Dict.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

ReviewFolioViewModel::ReviewFolioViewModel(std::optional<CreateFolioModel> model)
    : requestModel(model ? std::move(*model) : CreateFolioModel::fromDict(Dict::object()))
{
    requestModel.newFolioComplete = true;
    // The wizard's save key, or one of the review's own when it came without one.
    ensureSaveKey(requestModel);
}

// Returns a copy, so a summary taken earlier does not follow later changes to requestModel.
std::optional<IncomeDetailCellViewModel> ReviewFolioViewModel::incomeDetailCellViewModel() const
{
    if (!requestModel.incomeDetailsModel)
        return std::nullopt;
    return IncomeDetailCellViewModel { *requestModel.incomeDetailsModel };
}

std::optional<PepAndFatcaCellViewModel> ReviewFolioViewModel::pepAndFatcaCellViewModel() const
{
    if (!requestModel.fatcaDetailsModel)
        return std::nullopt;
    return PepAndFatcaCellViewModel { *requestModel.fatcaDetailsModel };
}

TaxResidencyDetailCellViewModel ReviewFolioViewModel::taxResidencyDetailCellViewModel() const
{
    return { requestModel.addTaxResidencyModels.value_or(std::vector<AddTaxResidencyModel> {}) };
}

NomineeDetailCellViewModel ReviewFolioViewModel::nomineeDetailCellViewModel() const
{
    return { requestModel.nomineeDetailsModel.value_or(std::vector<NomineeDetailsModel> {}) };
}

std::optional<BankDetailCellViewModel> ReviewFolioViewModel::bankDetailCellViewModel() const
{
    if (!requestModel.bankDetailsModel)
        return std::nullopt;
    return BankDetailCellViewModel { *requestModel.bankDetailsModel };
}

// Reads isMinor and panNumber at the moment of the call, so the screen must set them before the
// first tap; unset, they go out as false and an empty string. saveDict does the same.
Dict ReviewFolioViewModel::requestDict() const
{
    return folioRequestDict(requestModel, FolioApplicant { isMinor.value_or(false), panNumber.value_or("") });
}

Dict ReviewFolioViewModel::saveDict() const
{
    return folioSaveDict(requestModel, FolioApplicant { isMinor.value_or(false), panNumber.value_or("") });
}

// The chains hold a plain pointer to this view model, so it must outlive their subscriptions, and
// submission must not be null. The API is held by shared pointer. The four observables are empty
// until this has run.
void ReviewFolioViewModel::bind(Input const& input, std::shared_ptr<UpdateFolioAPI> const& API)
{
    rx::ActivityIndicator submitting;
    inProgress = submitting.asObservable();
    // Apart from the submission: a save runs without the overlay.
    rx::ActivityIndicator savingFolio;
    saving = savingFolio.asObservable();
    // The closing share lets several subscribers use one chain; without it each would send its own
    // request for a tap and apply the reply again.
    saveObserverable = input.saveTaps
                           .flatMapLatest([this, API, savingFolio](rx::Unit) {
                               // The body is built inside the tap's handler, so it reflects the
                               // folio at that tap and not at binding time.
                               return API->saveFolio(saveDict()).observeOn(rx::MainScheduler::instance).trackActivity(savingFolio);
                           })
                           .map([this](SaveFolioReply const& reply) {
                               FolioCreationPageViewModel::takeFolioId(requestModel, reply.payload);
                               // The held number is replaced only when the reply yields an
                               // existing folio number.
                               if (auto folio = FolioCreationPageViewModel::existingFolioNumber(reply))
                                   requestModel.folioNumber = folio;
                               // The message depends on the submission record as it stands when
                               // the reply arrives, so a submission with an unknown outcome can
                               // affect what a later save reports.
                               return StatusReply { reply.success, FolioCreationPageViewModel::saveFailureText(reply.message, *submission), std::nullopt };
                           })
                           .share();
    submitObserverable = input.submitTaps
                             .flatMapLatest([this, API, submitting](rx::Unit) {
                                 return API->approveFolio(requestDict()).observeOn(rx::MainScheduler::instance).trackActivity(submitting);
                             })
                             .map([this](SaveFolioReply const& reply) {
                                 FolioCreationPageViewModel::takeFolioId(requestModel, reply.payload);
                                 // A reply without a payload, such as a failure that carries none,
                                 // keeps the number already held.
                                 if (reply.payload)
                                     requestModel.folioNumber = reply.payload->folioNumber;
                                 // Set before the status is emitted, so a subscriber handling the
                                 // failure already finds the mark. Nothing in this class clears it
                                 // again.
                                 if (!reply.success && isApprovalOutcomeUnknown(reply.message))
                                     submission->outcomeUnknown = true;
                                 return StatusReply { reply.success, reply.message, std::nullopt };
                             })
                             .share();
}

}
