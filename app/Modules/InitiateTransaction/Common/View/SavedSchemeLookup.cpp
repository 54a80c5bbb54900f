#include "app/Modules/InitiateTransaction/Common/View/SavedSchemeLookup.h"

#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SchemeCellViewModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchListViewModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Error.h"
#include "platform/services/ProgressHUD.h"
#include "platform/ui/ViewController.h"

namespace plenwick {

void lookUpSavedScheme(ui::ViewController& screen, rx::DisposeBag& bag, std::shared_ptr<MakeTransactionAPI> const& API,
    TransactType transactionType, std::string const& schemeCode, std::function<void(SchemeModel const&)> found)
{
    services::ProgressHUD::show();
    SwitchListViewModel lookup;
    // The subscription lives in the screen's bag, so the screen outlives every call below.
    lookup.targetSchemeList(API, false, transactionType)
        .subscribe(
            [&screen, schemeCode, found = std::move(found)](SchemeRowsReply const& reply) {
                services::ProgressHUD::flash(0);
                if (!reply.success) {
                    showToastMessage(screen, reply.message);
                    return;
                }
                if (!reply.payload)
                    return;
                if (auto scheme = schemeWithCode(*reply.payload, schemeCode))
                    found(*scheme);
            },
            [&screen](std::exception_ptr const& error) {
                services::ProgressHUD::flash(0);
                showToastMessage(screen, rx::localizedDescription(error));
            },
            [] { services::ProgressHUD::flash(0); })
        .disposed(bag);
}

}
