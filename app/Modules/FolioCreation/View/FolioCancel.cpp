/*
 * Settles a Cancel in one of two ways: straight to the caller's question, or first through a
 * one-reply check whose content picks the next step. The progress hold and a weak reference to the
 * screen are the state its handlers share.
 */
#include "app/Modules/FolioCreation/View/FolioCancel.h"

#include "app/Helper/OverlaidRequest.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/FolioCreation/View/MakeFirstInvestmentViewController.h"
#include "app/Modules/FolioCreation/ViewModel/FolioCreationPageViewModel.h"
#include "app/Modules/FolioCreation/ViewModel/FolioSubmission.h"
#include "platform/rx/Schedulers.h"
#include "platform/ui/ViewController.h"

#include <memory>

namespace plenwick {

rx::Disposable cancelFolioCreation(ui::ViewController& screen, FolioSubmission const& submission,
    std::function<rx::Observable<SaveFolioReply>()> const& check, std::function<void()> const& ask)
{
    if (!submission.outcomeUnknown || !check) {
        // An empty `ask` is allowed and makes this Cancel do nothing.
        if (ask)
            ask();
        return rx::Disposable();
    }
    // Held by all three handlers, since reply, error and completion can each end the wait. After a
    // reply, `hide()` runs again on the completion that `take(1)` brings.
    auto overlay = std::make_shared<services::ProgressHold>();
    overlay->show();
    std::weak_ptr<ui::ViewController> weak = screen.shared_from_this();
    // `firstFolio` is copied because `submission` is only a reference and may be gone when the
    // reply comes.
    return check()
        .observeOn(rx::MainScheduler::instance)
        .take(1)
        .subscribe(
            [weak, overlay, ask, firstFolio = submission.firstFolio](SaveFolioReply const& reply) {
                overlay->hide();
                auto shown = weak.lock();
                if (!shown)
                    return;
                // The folio number is looked for before `success`, so a reply that yields one
                // opens the first investment even when it is marked as failed.
                if (auto folio = FolioCreationPageViewModel::existingFolioNumber(reply))
                    showFirstInvestment(*shown, folio);
                else if (!reply.success)
                    showToastMessage(*shown, FolioCreationPageViewModel::saveFailureText(reply.message, FolioSubmission { .firstFolio = firstFolio }));
                else if (ask)
                    ask();
            },
            [weak, overlay](std::exception_ptr error) {
                overlay->hide();
                if (auto shown = weak.lock())
                    showToastMessage(*shown, rx::localizedDescription(error));
            },
            [overlay] { overlay->hide(); });
}

}
