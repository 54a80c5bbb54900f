// DTPReviewViewModel.h - the DTP review: its copy of the plan, its Save and its approval.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/DistributorViewModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SourceSchemeViewModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/TargetSchemeCellViewModel.h"
#include "app/Modules/InitiateTransaction/DTP/Model/DTPRequestModel.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class MakeDTPTransactionAPI;

class DTPReviewViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    /// An empty plan when none is given.
    explicit DTPReviewViewModel(std::optional<DTPRequestModel> model);

    /// One (success, message) per save reply; a later tap drops an earlier tap's reply.
    std::optional<rx::Observable<StatusReply>> saveObserverable;
    std::optional<rx::Observable<bool>> inProgress;
    DTPRequestModel dtpRequestModel;
    /// Told each saved id this review obtains, so the wizard's request keeps it too.
    std::function<void(std::string const&)> savedTransactionIdTaken;

    DistributorViewModel distributorViewModel() const;
    SourceSchemeViewModel sourceSchemeViewModel() const;
    TargetSchemeCellViewModel targetSchemeViewModel() const;

    void bind(rx::Observable<rx::Unit> const& saveTaps, std::shared_ptr<MakeDTPTransactionAPI> const& API);
    /// Approves the plan; a reference in the reply becomes its id. On the main queue, shared
    /// with a replay of the latest.
    rx::Observable<StatusReply> initiateTransaction(std::shared_ptr<MakeDTPTransactionAPI> const& API);
};

}
