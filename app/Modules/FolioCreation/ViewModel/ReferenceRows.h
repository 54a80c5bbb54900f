// ReferenceRows.h - a folio reference list turned into picker rows on the main thread.
#pragma once

#include "app/Helper/Reply.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Schedulers.h"

#include <vector>

namespace plenwick {

/// The reply moved to the main thread with its records wrapped as rows (in reply order) and
/// `update` run on the rows first; a reply without records goes on without rows. Shared with a
/// replay of one, so the page and the view model see one reply.
template<class Row, class Record, class Wrap, class Update>
rx::Observable<Reply<std::vector<Row>>> referenceRows(rx::Observable<Reply<std::vector<Record>>> const& request, Wrap wrap,
    Update update)
{
    return request.observeOn(rx::MainScheduler::instance)
        .map([wrap, update](Reply<std::vector<Record>> const& reply) {
            Reply<std::vector<Row>> result { reply.success, reply.message, std::nullopt };
            if (reply.payload) {
                std::vector<Row> list;
                list.reserve(reply.payload->size());
                for (auto const& record : *reply.payload)
                    list.push_back(wrap(record));
                update(list);
                result.payload = std::move(list);
            }
            return result;
        })
        .shareReplay(1);
}

}
