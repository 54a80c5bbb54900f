/*
 * Turns a saved or favourite transaction back into an open form. `reinitiateTransaction` fetches
 * the record and hands the reply's payload to `open` with the type code the caller gave. `open`
 * lets `take` copy out the one model that code needs, then pushes the first screen of the flow
 * with it. The code chooses the flow, not the model found in the payload, so a payload of another
 * type counts as no model. A failed request, a reply that reports failure and a missing model end
 * in a toast on the adopter's screen.
 */
#include "app/Shell/Reinitiate.h"

#include "app/Helper/OverlaidRequest.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/InitiateTransaction/DTP/View/MakeDTPViewController.h"
#include "app/Modules/InitiateTransaction/DTP/ViewModel/MakeDTPViewModel.h"
#include "app/Modules/InitiateTransaction/FlexIndex/View/MakeFlexIndexViewController.h"
#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/MakeFlexIndexViewModel.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/View/MakeInstantRedeemViewController.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/MakeInstantRedeemViewModel.h"
#include "app/Modules/InitiateTransaction/Purchase/View/FolioOptionViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/FolioOptionViewModel.h"
#include "app/Modules/InitiateTransaction/Redemption/View/MakeRedemptionViewController.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/MakeRedemptionViewModel.h"
#include "app/Modules/InitiateTransaction/STP/View/MakeSTPViewController.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/MakeSTPViewModel.h"
#include "app/Modules/InitiateTransaction/SWP/View/MakeSWPViewController.h"
#include "app/Modules/InitiateTransaction/SWP/ViewModel/MakeSWPViewModel.h"
#include "app/Modules/InitiateTransaction/Switch/View/MakeSwitchViewController.h"
#include "app/Modules/InitiateTransaction/Switch/ViewModel/MakeSwitchViewModel.h"
#include "app/Modules/SavedItems/Reinitiate/ReinitiateTransaction.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/services/ProgressHUD.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

namespace {

// What the list the model comes from says about it: a favourite starts a new transaction.
template<class Model>
Model marked(Model model, bool fromFavourite)
{
    // Models without an `isFromFavorite` member compile too: the `requires` test leaves the
    // assignment out for them.
    if constexpr (requires { model.isFromFavorite; })
        model.isFromFavorite = fromFavourite;
    // Compiled for each model type that `take` is used with, so a new model needs a
    // `transactionId` that accepts `std::nullopt`. From a list that is not the favourites the id
    // stays as it came.
    if (fromFavourite)
        model.transactionId = std::nullopt;
    return model;
}

// Gives a marked copy of the record when it holds exactly a `Model`, and nothing when the reply
// brought no record or one of another type. The record itself stays unchanged.
template<class Model>
std::optional<Model> take(std::optional<ReinitiatedModel> const& model, bool fromFavourite)
{
    if (!model)
        return std::nullopt;
    // `&*model` makes the pointer `std::get_if` wants from the optional's content; on a mismatch
    // it answers null, where `std::get` would throw.
    if (auto const* typed = std::get_if<Model>(&*model))
        return marked(*typed, fromFavourite);
    return std::nullopt;
}

// Does nothing when `next` is null, as when its scene could not be made, or when the screen is in
// no navigation controller.
void push(ui::ViewController& screen, std::shared_ptr<ui::ViewController> const& next)
{
    if (!next)
        return;
    if (auto* navigation = screen.navigationController())
        navigation->pushViewController(next, true);
}

// Purchase and SIP share this first screen. The caller fills just one of `purchase` and `sip`, the
// one that matches `type`; the other reaches the view model empty.
void folioOption(ui::ViewController& screen, TransactType type, std::optional<PurchaseRequestModel> purchase, std::optional<SipRequestModel> sip)
{
    auto next = instantiate<FolioOptionViewController>(AppStoryboard::purchase);
    if (!next)
        return;
    // Read before both requests are moved into the view model below. If both were filled, the
    // SIP's folio would replace the purchase's.
    std::optional<std::string> folio;
    if (purchase)
        folio = purchase->folioId;
    if (sip)
        folio = sip->folioId;
    auto viewModel = std::make_shared<FolioOptionViewModel>(folio);
    viewModel->purchaseRequestModel = std::move(purchase);
    viewModel->sipRequestModel = std::move(sip);
    // Set before the push, so that the screen already has its type, view model and saved mark when
    // it comes up.
    next->transactType = type;
    next->viewModel = viewModel;
    next->isSavedTransaction = true;
    push(screen, next);
}

// Opens the wizard on the model; false, opening nothing, without one.
template<class Screen, class ViewModel, class Model>
bool wizard(ui::ViewController& screen, AppStoryboard storyboard, std::optional<Model> model)
{
    if (!model)
        return false;
    // From here on the result is true, because it tells only whether a model was there.
    if (auto next = instantiate<Screen>(storyboard)) {
        next->viewModel = std::make_shared<ViewModel>(std::move(model));
        push(screen, next);
    }
    return true;
}

// Opens the flow of `type`; false when the code is one this app reopens but no model came.
bool open(ui::ViewController& screen, std::string const& type, std::optional<ReinitiatedModel> const& model, bool fromFavourite)
{
    // `wizard` is given the screen and the view model by name and deduces `Model` from what `take`
    // returns, so the three must belong to the same flow.
    if (type == "REDEMPTION")
        return wizard<MakeRedemptionViewController, MakeRedemptionViewModel>(screen, AppStoryboard::redemption, take<RedeemModel>(model, fromFavourite));
    if (type == "PURCHASE" || type == "SIP") {
        // Only the model of the requested code is looked for. With "SIP", `purchase` stays empty
        // even if the reply holds a purchase; `sip` is then empty as well, nothing opens and the
        // result is false.
        auto purchase = type == "PURCHASE" ? take<PurchaseRequestModel>(model, fromFavourite) : std::nullopt;
        auto sip = type == "SIP" ? take<SipRequestModel>(model, fromFavourite) : std::nullopt;
        if (purchase || sip)
            folioOption(screen, purchase ? TransactType::purchase : TransactType::sip, purchase, sip);
        return purchase || sip;
    }
    // Both codes use one model and one screen. `wizard` does not fit, since it sets only the view
    // model and this screen is given `transactionType` as well.
    if (type == "STP" || type == "FLEXSTP") {
        auto stp = take<STPRequestModel>(model, fromFavourite);
        if (!stp)
            return false;
        // The code decides, whatever the record carried: "FLEXSTP" gives `flexSTP`. It has to be
        // in the model before the view model is built from it.
        stp->transactionType = type == "STP" ? TransactType::stp : TransactType::flexSTP;
        auto next = instantiate<MakeSTPViewController>(AppStoryboard::stpStory);
        if (next) {
            next->viewModel = std::make_shared<MakeSTPViewModel>(stp);
            next->transactionType = stp->transactionType;
            push(screen, next);
        }
        return true;
    }
    if (type == "SWP")
        return wizard<MakeSWPViewController, MakeSWPViewModel>(screen, AppStoryboard::swpStory, take<SWPRequestModel>(model, fromFavourite));
    if (type == "SWITCH")
        return wizard<MakeSwitchViewController, MakeSwitchViewModel>(screen, AppStoryboard::switchStory, take<SwitchModel>(model, fromFavourite));
    if (type == "FLEXINDEX")
        return wizard<MakeFlexIndexViewController, MakeFlexIndexViewModel>(screen, AppStoryboard::flexIndex, take<FlexIndexRequestModel>(model, fromFavourite));
    if (type == "DTP")
        return wizard<MakeDTPViewController, MakeDTPViewModel>(screen, AppStoryboard::dtpStory, take<DTPRequestModel>(model, fromFavourite));
    // Three codes open this one flow. Comparison is exact here and above, so a code in another
    // case, such as "Swp", falls through to the end.
    if (type == "INSTANTACCESSFACILITY" || type == "INSTANTREDEMPTION" || type == "INSTANTREDEEM")
        return wizard<MakeInstantRedeemViewController, MakeInstantRedeemViewModel>(screen, AppStoryboard::instantRedeem,
            take<InstantRedeemModel>(model, fromFavourite));
    // Any other code opens nothing and says nothing.
    return true;
}

}

// Another fetch has to be assigned before `reinitiateTransaction` runs, which passes on the
// pointer it finds at that moment.
Reinitiate::Reinitiate()
    : reinitiateAPI(std::make_shared<ReinitiateDataController>())
{
}

Reinitiate::~Reinitiate() = default;

void Reinitiate::reinitiateTransaction(std::string const& transactionId, std::string const& type)
{
    services::ProgressHUD::show();
    auto& screen = reinitiatingScreen();
    // Held weakly because the subscription lives in the screen's bag: a strong hold would let the
    // screen and its own request keep each other alive. A handler that finds the screen gone does
    // nothing.
    std::weak_ptr<ui::ViewController> weak = screen.shared_from_this();
    // Read now and captured by value, as `type` is, so the handlers need neither this object nor
    // the caller's strings when the reply comes.
    bool fromFavourite = reopensFavourite();
    subscribeOverlaid<ReinitiateReply>(
        ReinitiateViewModel().reinitiateData(reinitiateAPI, transactionId, type),
        [weak, type, fromFavourite](ReinitiateReply const& reply) {
            auto screen = weak.lock();
            if (!screen)
                return;
            // The server answered but refused, and its own message is shown. A request that failed
            // altogether goes to the second handler instead.
            if (!reply.success) {
                showToastMessage(*screen, reply.message);
                return;
            }
            // A reopened transaction without its record would start a second one.
            if (!open(*screen, type, reply.payload, fromFavourite))
                showToastMessage(*screen, genericFailureMessage);
        },
        [weak](std::string const& message) {
            if (auto screen = weak.lock())
                showToastMessage(*screen, message);
        })
        .disposed(reinitiateBag());
}

}
