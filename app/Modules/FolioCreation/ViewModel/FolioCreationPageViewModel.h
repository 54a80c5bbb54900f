// FolioCreationPageViewModel.h - the new-folio wizard: the folio its five pages fill, the header
// texts and the save before every step.
#pragma once

#include "app/Modules/FolioCreation/Model/CreateFolioModel.h"
#include "app/Modules/FolioCreation/Model/SaveFolioResponseModel.h"
#include "app/Modules/FolioCreation/ViewModel/FolioSubmission.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardFlow.h"
#include "app/Modules/LoginAndRegistration/Model/InvestorProfileModel.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/AttributedString.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class UpdateFolioAPI;

/// What a first folio's save whose answer never came says: the investor cannot reach Saved Items
/// before a folio exists, and a save sent again keeps to the same draft.
inline constexpr char const* firstFolioSaveUnconfirmedMessage
    = "We could not confirm that this was saved. Please try again: it will not save a second folio.";

/// Next saves the whole folio and moves on only after a successful save; Save saves it where
/// it is; only failures are told. Each save marks the step it was made on (`saveStep`), and the
/// bank page, the last, completes the folio.
class FolioCreationPageViewModel : public WizardFlow<CreateFolioModel> {
public:
    FolioCreationPageViewModel(CreateFolioModel modelObj, std::optional<InvestorProfileModel> investorProfile, bool isMinor);
    ~FolioCreationPageViewModel() override;

    /// The flow's request under the wizard's own name.
    CreateFolioModel& createFolioModel = request;
    std::optional<InvestorProfileModel> investorProfileModel;
    bool isMinor = false;
    /// Shared with every review the wizard opens.
    std::shared_ptr<FolioSubmission> submission = std::make_shared<FolioSubmission>();

    std::string firstName() const;
    std::string lastName() const;
    std::string panNumber() const;
    std::string taxStatusCode() const;

    /// Binds the flow; saves go to `API`.
    void bind(Input const& input, std::shared_ptr<UpdateFolioAPI> const& API);

    ui::AttributedString getAttributtedNameWithPan() const;
    /// "n/5 Steps" for the page index given.
    ui::AttributedString getAttributtedString(int currentStep) const;
    /// Copies the page at `pageIndex` into the folio and marks the step; the bank page marks the
    /// folio complete. Next and Save run it for the page shown.
    void updateCreateFolioModel(int pageIndex);
    void collectShownPage() override { updateCreateFolioModel(currentIndex.value()); }
    /// Saves the whole folio; the reply on the main thread with the folio id as its saved id
    /// (an error arrives as a failure with its description).
    rx::Observable<SaveTransactionReply> saveFolio(UpdateFolioAPI& API) const;

    /// The body of a save, under the folio's save key.
    Dict requestDict() const;

    /// Keeps the id a save or submission reply carries; a reply without one (or an empty one)
    /// leaves the folio's id, so that the next save updates the same folio.
    static void takeFolioId(CreateFolioModel& folio, std::optional<SaveFolioResponseModel> const& reply);
    /// The folio number a successful save reply carries: the draft is a folio already (a
    /// submission whose answer was lost made it). None for any other reply.
    static std::optional<std::string> existingFolioNumber(Reply<SaveFolioResponseModel> const& reply);
    /// A failed save's words: for a first folio, an unconfirmed save points to trying again
    /// rather than to Saved Items.
    static std::string saveFailureText(std::string const& message, FolioSubmission const& submission);

    /// The folio a save found made already. Such a save neither moves on nor is told as a
    /// failure: the wizard goes on to the folio, as a submission does.
    rx::Observable<std::string> existingFolio() const { return existingFolio_.asObservable(); }

private:
    rx::PublishSubject<std::string> existingFolio_;
};

}
