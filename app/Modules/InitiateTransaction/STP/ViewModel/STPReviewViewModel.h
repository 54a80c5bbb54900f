// STPReviewViewModel.h - the STP review: its copy of the plan, its Save and its approval.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/DistributorViewModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SourceSchemeViewModel.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPRequestModel.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPTargetSchemeCellViewModel.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPTransferOptionCellViewModel.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class MakeSTPTransactionAPI;

class STPReviewViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    /// An empty plan when none is given.
    explicit STPReviewViewModel(std::optional<STPRequestModel> model);

    /// One (success, message) per save reply; a later tap drops an earlier tap's reply.
    std::optional<rx::Observable<StatusReply>> saveObserverable;
    std::optional<rx::Observable<bool>> inProgress;
    STPRequestModel stpRequestModel;
    /// Told each saved id this review obtains, so the wizard's request keeps it too.
    std::function<void(std::string const&)> savedTransactionIdTaken;

    DistributorViewModel distributorViewModel() const;
    SourceSchemeViewModel sourceSchemeViewModel() const;
    STPTargetSchemeCellViewModel targetSchemeViewModel() const;
    STPTransferOptionCellViewModel transferOptionCellVM() const;

    void bind(rx::Observable<rx::Unit> const& saveTaps, std::shared_ptr<MakeSTPTransactionAPI> const& API);
    /// Approves the plan; a reference in the reply becomes its id. On the main queue, shared
    /// with a replay of the latest.
    rx::Observable<StatusReply> initiateTransaction(std::shared_ptr<MakeSTPTransactionAPI> const& API);
};

}
