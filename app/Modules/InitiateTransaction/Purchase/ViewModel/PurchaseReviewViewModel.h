// PurchaseReviewViewModel.h - the purchase review: its copy of the request and its Save.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseRequestModel.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class MakePurchaseTransactionAPI;

class PurchaseReviewViewModel {
public:
    /// An empty request when none is given.
    explicit PurchaseReviewViewModel(std::optional<PurchaseRequestModel> model);

    /// One (success, message) per save reply; a later tap drops an earlier tap's reply.
    std::optional<rx::Observable<StatusReply>> saveObserverable;
    std::optional<rx::Observable<bool>> inProgress;
    PurchaseRequestModel requestModel;
    /// Told each saved id this review obtains, so the wizard's request keeps it too.
    std::function<void(std::string const&)> savedTransactionIdTaken;

    void bind(rx::Observable<rx::Unit> const& saveTaps, std::shared_ptr<MakePurchaseTransactionAPI> const& API);
};

}
