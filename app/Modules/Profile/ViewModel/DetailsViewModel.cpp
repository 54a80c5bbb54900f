/*
 * Forwards two payout-mechanism requests to the FolioDetail controller and reshapes the replies
 * for the screen. Success flag and message pass through unchanged; the list's models are wrapped
 * as row view models, while an update reports its status alone.
 */
#include "app/Modules/Profile/ViewModel/DetailsViewModel.h"

#include "app/Modules/Profile/DataController/FolioDetail.h"
#include "platform/json/Dict.h"

namespace plenwick {

rx::Observable<PayoutMechanismViewModelsReply> DetailsViewModel::payoutMechanismList(std::shared_ptr<FolioDetail> const& API) const
{
    return API->payoutMechanismList()
        .observeOn(rx::MainScheduler::instance)
        .map([](PayoutMechanismReply const& reply) {
            // The payload starts as none and is filled only when the reply has one, so a missing
            // list stays distinct from an empty one.
            PayoutMechanismViewModelsReply wrapped { reply.success, reply.message, std::nullopt };
            if (reply.payload) {
                std::vector<PayoutMechanismViewModel> rows;
                rows.reserve(reply.payload->size());
                // The reply's order is kept: three models give three rows, the first model in row
                // 0.
                for (auto const& model : *reply.payload)
                    rows.push_back({ model });
                wrapped.payload = std::move(rows);
            }
            return wrapped;
        })
        .shareReplay(1);
}

rx::Observable<StatusReply> DetailsViewModel::updatePayoutMechanism(std::shared_ptr<FolioDetail> const& API,
    std::string const& folioNumber, std::string const& accountNumber, std::string const& payMech) const
{
    Dict parameters { { "bankAccountNumber", accountNumber }, { "folioNumber", folioNumber }, { "payMech", payMech } };
    // Sharing matters for a change like this: a second subscriber joining while the request runs
    // does not send the update twice.
    return API->updatePayoutMechanism(parameters)
        .observeOn(rx::MainScheduler::instance)
        .map([](StatusReply const& reply) { return StatusReply { reply.success, reply.message, std::nullopt }; })
        .shareReplay(1);
}

}
