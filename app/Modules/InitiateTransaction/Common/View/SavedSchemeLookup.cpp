/*
 * Requests a scheme list, searches the reply for one code and passes the match to the caller's
 * callback. The work is asynchronous: the function returns once it has subscribed, and the outcome
 * arrives through the callback or a toast.
 */
#include "app/Modules/InitiateTransaction/Common/View/SavedSchemeLookup.h"

#include "app/Helper/OverlaidRequest.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SchemeCellViewModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchListViewModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Error.h"
#include "platform/ui/ViewController.h"

namespace plenwick {

void lookUpSavedScheme(ui::ViewController& screen, rx::DisposeBag& bag, rx::ActivityIndicator const& activity,
    std::shared_ptr<MakeTransactionAPI> const& API,
    TransactType transactionType, std::string const& schemeCode, std::function<void(SchemeModel const&)> found)
{
    // This object is local to the call, so the handlers capture nothing of it; they carry their
    // own copy of the code and the moved callback.
    SwitchListViewModel lookup;
    // The subscription lives in the screen's bag, so the screen outlives every call below.
    trackRequest(lookup.targetSchemeList(API, false, transactionType), activity)
        .subscribe(
            [&screen, schemeCode, found = std::move(found)](SchemeRowsReply const& reply) {
                if (!reply.success) {
                    showToastMessage(screen, reply.message);
                    return;
                }
                // A successful reply without a list ends silently, just as an unmatched code does.
                if (!reply.payload)
                    return;
                if (auto scheme = schemeWithCode(*reply.payload, schemeCode))
                    found(*scheme);
            },
            [&screen](std::exception_ptr const& error) {
                showToastMessage(screen, rx::localizedDescription(error));
            })
        .disposed(bag);
}

}
