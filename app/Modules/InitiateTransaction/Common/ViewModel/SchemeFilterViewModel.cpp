/*
 * Fetches the scheme types and passes on only the outcome, since the list itself travels through
 * `schemeList`.
 */
#include "app/Modules/InitiateTransaction/Common/ViewModel/SchemeFilterViewModel.h"

#include "app/Modules/InitiateTransaction/Common/DataController/MakeTransactionAPI.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

rx::Observable<StatusReply> SchemeFilterViewModel::schemeFilter(std::shared_ptr<MakeTransactionAPI> const& API) const
{
    // The callback captures this copy, which shares its value with the member, instead of `this`,
    // so a late reply needs no living view model.
    auto list = schemeList;
    return API->schemeType()
        .observeOn(rx::MainScheduler::instance)
        .map([list](SchemeTypeReply const& reply) {
            if (reply.success && reply.payload)
                list.setValue(*reply.payload);
            return StatusReply { reply.success, reply.message,
                reply.success ? std::optional<NoPayload>(NoPayload {}) : std::nullopt };
        })
        .shareReplay(1);
}

}
