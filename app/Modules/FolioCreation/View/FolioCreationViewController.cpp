/*
 * Takes the choice between self and minor, fetches the investor's saved folio and pushes the
 * wizard on the result. The choice lives in `isMinor`, which is read when the reply arrives. The
 * investor's profile is passed along when `folioCreationViewModel` has been set, and is left out
 * otherwise.
 */
#include "app/Modules/FolioCreation/View/FolioCreationViewController.h"

#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/FolioCreation/DataController/FolioUpdateDataController.h"
#include "app/Modules/FolioCreation/View/FolioCreationPageViewController.h"
#include "app/Modules/FolioCreation/ViewModel/FolioUpdateViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

FolioCreationViewController::FolioCreationViewController() = default;
FolioCreationViewController::~FolioCreationViewController() = default;

void FolioCreationViewController::selfMinorAction(ui::Button* sender)
{
    // Both are cleared first so that at most one stays selected. The flag is then read from the
    // minor button: it is true when `sender` is that button, and false for the self button or a
    // null `sender`.
    selfButton->setSelected(false);
    minorButton->setSelected(false);
    if (sender)
        sender->setSelected(true);
    isMinor = minorButton && minorButton->isSelected();
}

void FolioCreationViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // Bound once here; each Proceed counts its request in `activity`.
    overlayWhileBusy(activity).disposed(disposeBag);
}

void FolioCreationViewController::proceedAction()
{
    if (!API)
        API = std::make_shared<FolioUpdateDataController>();
    // The handlers hold the screen weakly, so a pending request does not keep it alive and a reply
    // after it is gone does nothing.
    auto weak = weakSelfAs<FolioCreationViewController>();
    auto screen = [weak] { return weak.lock(); };
    subscribeOverlaid<SavedFolioReply>(
        FolioUpdateViewModel().savedFolioOfInvestor(*API), activity,
        [screen](SavedFolioReply const& reply) {
            auto self = screen();
            if (!self)
                return;
            // A failed fetch must not open an empty wizard: its first save would start a
            // second folio beside the saved one.
            if (!reply.success) {
                self->showToastMessage(reply.message);
                return;
            }
            // A successful reply without a payload passes no folio, and the wizard then starts a
            // new one.
            self->folioCreaionView(reply.payload);
        },
        [screen](std::string const& error) {
            if (auto self = screen())
                self->showToastMessage(error);
        })
        .disposed(disposeBag);
}

void FolioCreationViewController::logoutAction()
{
    logout();
}

void FolioCreationViewController::folioCreaionView(std::optional<CreateFolioModel> createFolio)
{
    auto wizard = instantiate<FolioCreationPageViewController>(AppStoryboard::folio);
    if (!wizard)
        return;
    // Set before the push, because the wizard reads it while loading to choose its buttons and to
    // mark its submission record.
    wizard->isFirstTimeLogin = true;
    wizard->updateData(std::move(createFolio),
        folioCreationViewModel ? folioCreationViewModel->investorProfileModel : std::nullopt, isMinor);
    if (auto* navigation = navigationController())
        navigation->pushViewController(wizard, true);
}

}
