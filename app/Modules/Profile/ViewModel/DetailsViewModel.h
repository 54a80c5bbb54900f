// DetailsViewModel.h - the payout-mechanism requests of a folio's payout-bank list.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/FolioCreation/Model/PayoutMechanismModel.h"
#include "platform/rx/Observable.h"

#include <memory>
#include <string>
#include <vector>

namespace plenwick {

class FolioDetail;

using PayoutMechanismViewModelsReply = Reply<std::vector<PayoutMechanismViewModel>>;

/// Holds nothing; each stream delivers its one reply on the main thread, shared with a replay of one.
struct DetailsViewModel {
    rx::Observable<PayoutMechanismViewModelsReply> payoutMechanismList(std::shared_ptr<FolioDetail> const& API) const;
    /// Sends {"bankAccountNumber", "folioNumber", "payMech"}; the reply's payload is dropped.
    rx::Observable<StatusReply> updatePayoutMechanism(std::shared_ptr<FolioDetail> const& API,
        std::string const& folioNumber, std::string const& accountNumber, std::string const& payMech) const;
};

}
