// LoadReferenceList.h - how a folio page loads one of its pickers' lists.
#pragma once

#include "app/Helper/OverlaidRequest.h"
#include "app/Helper/Reply.h"
#include "app/Helper/ToastMessage.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Error.h"
#include "platform/rx/Observable.h"

#include <functional>
#include <optional>
#include <vector>

namespace plenwick {

/// Loads the list counted in `activity`, which the page shows as the overlay. A successful reply
/// hands its rows (none when it had no list) to `keep`; a refused one shows its message as a
/// toast, an error its description, and the page keeps what it had. `screen` owns `bag`, so
/// `keep` may capture the screen.
template<class Row>
void loadReferenceList(ToastMessage& screen, rx::DisposeBag& bag, rx::ActivityIndicator const& activity,
    rx::Observable<Reply<std::vector<Row>>> const& request, std::function<void(std::optional<std::vector<Row>>)> keep)
{
    trackRequest(request, activity)
        .subscribe(
            [&screen, keep](Reply<std::vector<Row>> const& reply) {
                if (!reply.success) {
                    screen.showToastMessage(reply.message);
                    return;
                }
                keep(reply.payload);
            },
            [&screen](std::exception_ptr error) {
                screen.showToastMessage(rx::localizedDescription(error));
            })
        .disposed(bag);
}

}
