// LoadReferenceList.h - how a folio page loads one of its pickers' lists.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Helper/ToastMessage.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Error.h"
#include "platform/rx/Observable.h"
#include "platform/services/ProgressHUD.h"

#include <functional>
#include <optional>
#include <vector>

namespace plenwick {

/// Shows the progress overlay while the list loads and flashes it away at the reply, an error or
/// the end. A successful reply hands its rows (none when it had no list) to `keep`; a refused
/// one shows its message as a toast, an error its description, and the page keeps what it had.
/// `screen` owns `bag`, so `keep` may capture the screen.
template<class Row>
void loadReferenceList(ToastMessage& screen, rx::DisposeBag& bag, rx::Observable<Reply<std::vector<Row>>> const& request,
    std::function<void(std::optional<std::vector<Row>>)> keep)
{
    services::ProgressHUD::show();
    request
        .subscribe(
            [&screen, keep](Reply<std::vector<Row>> const& reply) {
                services::ProgressHUD::flash(0);
                if (!reply.success) {
                    screen.showToastMessage(reply.message);
                    return;
                }
                keep(reply.payload);
            },
            [&screen](std::exception_ptr error) {
                services::ProgressHUD::flash(0);
                screen.showToastMessage(rx::localizedDescription(error));
            },
            [] { services::ProgressHUD::flash(0); })
        .disposed(bag);
}

}
