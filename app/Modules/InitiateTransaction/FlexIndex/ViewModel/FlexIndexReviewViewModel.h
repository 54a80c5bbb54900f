// FlexIndexReviewViewModel.h - the flex-index review: its copy of the request, its Save and
// the registration.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/DistributorViewModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SourceSchemeViewModel.h"
#include "app/Modules/InitiateTransaction/FlexIndex/Model/FlexIndexRequestModel.h"
#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/FlexIndexInvestmentCellViewModel.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PurchaseSchemeCellViewModel.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class MakeFlexIndexTransactionAPI;

class FlexIndexReviewViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    /// The request of an empty dictionary when none is given.
    explicit FlexIndexReviewViewModel(std::optional<FlexIndexRequestModel> model);

    /// One (success, message) per save reply; a later tap drops an earlier tap's reply.
    std::optional<rx::Observable<StatusReply>> saveObserverable;
    std::optional<rx::Observable<bool>> inProgress;
    FlexIndexRequestModel flexIndexRequestModel;
    /// Told each saved id this review obtains, so the wizard's request keeps it too.
    std::function<void(std::string const&)> savedTransactionIdTaken;

    /// The rows; none for a part the request lacks, which leaves that row empty.
    std::optional<DistributorViewModel> distributorViewModel() const;
    std::optional<SourceSchemeViewModel> sourceSchemeViewModel() const;
    std::optional<PurchaseSchemeCellViewModel> schemeCellViewModel() const;
    /// The tranches with the target's amount as the registration amount.
    std::optional<FlexIndexInvestmentCellViewModel> investmentCellViewModel() const;

    void bind(rx::Observable<rx::Unit> const& saveTaps, std::shared_ptr<MakeFlexIndexTransactionAPI> const& API);
    /// The registration, its reply on the main queue; a registered id replaces the request's.
    rx::Observable<StatusReply> initiateTransaction(std::shared_ptr<MakeFlexIndexTransactionAPI> const& API);
};

}
