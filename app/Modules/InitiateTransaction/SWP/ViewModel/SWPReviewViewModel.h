// SWPReviewViewModel.h - the SWP review: its copy of the plan, its Save and its approval.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SourceSchemeViewModel.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/BankViewModel.h"
#include "app/Modules/InitiateTransaction/SWP/Model/SWPRequestModel.h"
#include "app/Modules/InitiateTransaction/SWP/ViewModel/SWPTransferOptionCellViewModel.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class MakeSWPTransactionAPI;

class SWPReviewViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    /// An empty plan when none is given.
    explicit SWPReviewViewModel(std::optional<SWPRequestModel> model);

    /// One (success, message) per save reply; a later tap drops an earlier tap's reply.
    std::optional<rx::Observable<StatusReply>> saveObserverable;
    std::optional<rx::Observable<bool>> inProgress;
    SWPRequestModel swpRequestModel;
    /// Told each saved id this review obtains, so the wizard's request keeps it too.
    std::function<void(std::string const&)> savedTransactionIdTaken;

    SourceSchemeViewModel sourceSchemeViewModel() const;
    SWPTransferOptionCellViewModel transferOptionCellVM() const;
    BankViewModel bankCellViewModel() const;

    void bind(rx::Observable<rx::Unit> const& saveTaps, std::shared_ptr<MakeSWPTransactionAPI> const& API);
    /// Approves the plan; a reference in the reply becomes its id. On the main queue, shared
    /// with a replay of the latest.
    rx::Observable<StatusReply> initiateTransaction(std::shared_ptr<MakeSWPTransactionAPI> const& API);
};

}
