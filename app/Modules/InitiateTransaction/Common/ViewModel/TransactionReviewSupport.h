// TransactionReviewSupport.h - the Save and approval streams a transaction review shares.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/TransactionWizardViewModel.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <functional>
#include <optional>
#include <string>

namespace plenwick {

/// What a review's Save sends, and the request's saved id, which each reply updates as the
/// wizard's does (`takeSavedTransactionId`); an id it holds afterwards goes to `idTaken` too, so
/// the wizard underneath keeps it.
struct ReviewSave {
    std::function<rx::Observable<SaveTransactionReply>()> save;
    std::function<std::optional<std::string>&()> transactionId;
    std::function<void(std::string const&)> idTaken;
};

/// One (success, message) per save reply, on the main queue; the latest tap wins. `inProgress`
/// becomes the in-flight stream.
rx::Observable<StatusReply> reviewSaveStream(rx::Observable<rx::Unit> const& saveTaps, ReviewSave flow,
    std::optional<rx::Observable<bool>>& inProgress);

/// The approval's (success, message) on the main queue, shared with a replay of the latest; a
/// reference in a successful reply becomes the request's id.
rx::Observable<StatusReply> approvalStream(rx::Observable<Reply<std::string>> const& approve,
    std::function<std::optional<std::string>&()> transactionId);

}
