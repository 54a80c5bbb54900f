// ReviewFolioViewModel.h - the folio review: its own copy of the folio, its Save and Submit.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/FolioCreation/Model/CreateFolioModel.h"
#include "app/Modules/FolioCreation/ViewModel/FolioSubmission.h"
#include "app/Modules/FolioCreation/ViewModel/ReviewFolioCellViewModels.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class UpdateFolioAPI;

/// Works on a copy of the wizard's folio marked complete; Save and Submit both send it whole.
class ReviewFolioViewModel {
public:
    struct Input {
        rx::Observable<rx::Unit> submitTaps;
        rx::Observable<rx::Unit> saveTaps;
    };

    /// The wizard's folio (a new one when none), marked complete.
    explicit ReviewFolioViewModel(std::optional<CreateFolioModel> model);

    /// Emits (success, message) per Save reply; a newer tap drops an older tap's reply.
    std::optional<rx::Observable<StatusReply>> saveObserverable;
    /// Emits (success, message) per Submit reply; a newer tap drops an older tap's reply.
    std::optional<rx::Observable<StatusReply>> submitObserverable;
    /// Emits true while a submission runs, false when none does.
    std::optional<rx::Observable<bool>> inProgress;
    /// Emits true while a save runs, until its reply has been handled; false when none does.
    std::optional<rx::Observable<bool>> saving;
    std::optional<bool> isMinor;
    std::optional<std::string> panNumber;
    CreateFolioModel requestModel;
    /// The wizard's, when it opened the review; a submission whose answer was lost marks it.
    std::shared_ptr<FolioSubmission> submission = std::make_shared<FolioSubmission>();

    /// The summaries of the parts the folio has; the two lists read as empty when absent.
    std::optional<IncomeDetailCellViewModel> incomeDetailCellViewModel() const;
    std::optional<PepAndFatcaCellViewModel> pepAndFatcaCellViewModel() const;
    TaxResidencyDetailCellViewModel taxResidencyDetailCellViewModel() const;
    NomineeDetailCellViewModel nomineeDetailCellViewModel() const;
    std::optional<BankDetailCellViewModel> bankDetailCellViewModel() const;

    /// Call once, from the screen, with its two buttons' taps.
    void bind(Input const& input, std::shared_ptr<UpdateFolioAPI> const& API);

    /// The body Submit sends.
    Dict requestDict() const;
    /// The body Save sends: the same under the folio's save key.
    Dict saveDict() const;
};

}
