/*
 * Shows the transaction kinds on offer and opens the flow behind the tapped one. Loading the view
 * fills `dataSource`, which both the table and the tap handler read, so a row number means the
 * same kind to each. A tap goes through `selectedView` to a method that creates the screen, hands
 * it the holding from `requestDict` where the flow takes one, and pushes it. Screens get their
 * inputs before the push, since being shown may load their view. If a screen cannot be created,
 * nothing opens.
 */
#include "app/Modules/FAB/View/SelectTransactionViewController.h"

#include "app/Modules/ChangeDividend/View/ChangeDividendViewController.h"
#include "app/Modules/FAB/View/SelectTransactionTableViewCell.h"
#include "app/Modules/FAB/ViewModel/SelectTransactionViewModel.h"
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
#include "app/Modules/Rollover/View/RolloverViewController.h"
#include "app/Shell/ShellServices.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TableView.h"

namespace plenwick {

SelectTransactionViewController::SelectTransactionViewController() = default;
SelectTransactionViewController::~SelectTransactionViewController() = default;

// Built afresh on each call, so a flow gets the folio and scheme as they stand at the tap. Folio
// "123" without a scheme gives none, and the flow starts as it does from the floating button. An
// empty string still counts as set.
std::optional<Dict> SelectTransactionViewController::requestDict() const
{
    if (!folioNumber || !schemeCode)
        return std::nullopt;
    return Dict { { "folioNumber", *folioNumber }, { "schemeCode", *schemeCode } };
}

void SelectTransactionViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    SelectTransactionViewModel viewModel;
    // A list that is present but empty, or has no known name, gives an empty chooser; only an
    // absent list gives the full set.
    if (transactStringArray) {
        dataSource.emplace(viewModel.transactionListDataArray(*transactStringArray));
        transactStringArray.reset();
    } else {
        dataSource.emplace(viewModel.transactionListDataArray());
    }
    // `dataSource` must be filled by now, as it is dereferenced here. The bag holds the binding
    // for as long as the screen lives.
    bindTransactTypes(*tableView, dataSource->asObservable()).disposed(disposeBag);
    tableSelectionBinding();
}

void SelectTransactionViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    // This also runs when the user comes back from a pushed flow, so the button is hidden again
    // each time.
    setFloatingButtonShown(false);
}

// Dismissal goes to the navigation controller, so the chooser closes together with its whole
// stack. Without one the tap does nothing.
void SelectTransactionViewController::dismissButtonTapped()
{
    if (auto* navigation = navigationController())
        navigation->dismiss(true);
}

void SelectTransactionViewController::tableSelectionBinding()
{
    // The bag ends the subscription with the screen.
    tableView->rx().itemSelected().subscribe([this](ui::IndexPath indexPath) { selectedView(indexPath.row); }).disposed(disposeBag);
}

// The kind is looked up in the list on display, not in a fixed order: for a holding that allows
// "SWP" and "SIP", row 0 opens SWP and row 1 opens SIP. A tap before the list exists, or on a row
// outside it, is ignored.
void SelectTransactionViewController::selectedView(int index)
{
    if (!dataSource)
        return;
    auto kinds = dataSource->value();
    // The negative test comes first because the cast would wrap -1 to a huge value.
    if (index < 0 || static_cast<size_t>(index) >= kinds.size())
        return;
    // There is no default branch, so a kind added to the enum opens nothing until it gets a case
    // here.
    switch (kinds[static_cast<size_t>(index)]) {
    case TransactType::purchase:
        purchaseView();
        break;
    case TransactType::sip:
        sipView();
        break;
    case TransactType::switchTrans:
        switchView();
        break;
    case TransactType::redeem:
        redeemView();
        break;
    case TransactType::instantRedeem:
        instantRedeemView();
        break;
    case TransactType::stp:
        stpView(TransactType::stp);
        break;
    case TransactType::flexSTP:
        stpView(TransactType::flexSTP);
        break;
    case TransactType::swp:
        swpView();
        break;
    case TransactType::dtp:
        dtpView();
        break;
    case TransactType::flexIndex:
        flexIndexView();
        break;
    case TransactType::rollover:
        // Rollover has no server name, so a holding's list cannot offer it; the screen is pushed
        // without folio or scheme.
        if (auto screen = instantiate<RolloverViewController>(AppStoryboard::rollover))
            push(screen);
        break;
    case TransactType::changeDivident:
        if (auto screen = instantiate<ChangeDividendViewController>(AppStoryboard::changeDivident)) {
            // The screen's view model is initialised here only when the holding is complete; the
            // screen is pushed either way.
            if (auto dict = requestDict())
                screen->initViewModel(dict);
            push(screen);
        }
        break;
    // Neither list builder yields this kind, so the case is reached only if `dataSource` is filled
    // in some other way.
    case TransactType::sipTopUp:
        showToastMessage("Under Development");
        break;
    }
}

void SelectTransactionViewController::purchaseView()
{
    folioOptionView(TransactType::purchase);
}

void SelectTransactionViewController::sipView()
{
    folioOptionView(TransactType::sip);
}

// Purchase and SIP share the folio screen. `transactType` tells it which flow it serves, and only
// the matching request field of the view model is set.
void SelectTransactionViewController::folioOptionView(TransactType transactType)
{
    auto screen = instantiate<FolioOptionViewController>(AppStoryboard::purchase);
    if (!screen)
        return;
    screen->transactType = transactType;
    auto dict = requestDict();
    std::shared_ptr<FolioOptionViewModel> viewModel;
    if (transactType == TransactType::sip) {
        auto request = dict ? SipRequestModel::fromDict(*dict) : std::nullopt;
        // The view model is created even without a holding; folio and request are then both none.
        // The folio is passed separately, taken from the parsed request.
        viewModel = std::make_shared<FolioOptionViewModel>(request ? request->folioId : std::nullopt);
        viewModel->sipRequestModel = request;
    } else {
        auto request = dict ? PurchaseRequestModel::fromDict(*dict) : std::nullopt;
        viewModel = std::make_shared<FolioOptionViewModel>(request ? request->folioId : std::nullopt);
        viewModel->purchaseRequestModel = request;
    }
    screen->viewModel = viewModel;
    push(screen);
}

void SelectTransactionViewController::switchView()
{
    auto screen = instantiate<MakeSwitchViewController>(AppStoryboard::switchStory);
    if (!screen)
        return;
    // Without a complete holding `viewModel` is not assigned here, and the screen keeps whatever
    // it was created with. The redemption, instant redemption, SWP and flex index methods follow
    // the same pattern.
    if (auto dict = requestDict())
        screen->viewModel = std::make_shared<MakeSwitchViewModel>(SwitchModel::fromDict(*dict));
    push(screen);
}

void SelectTransactionViewController::redeemView()
{
    auto screen = instantiate<MakeRedemptionViewController>(AppStoryboard::redemption);
    if (!screen)
        return;
    if (auto dict = requestDict())
        screen->viewModel = std::make_shared<MakeRedemptionViewModel>(RedeemModel::fromDict(*dict));
    push(screen);
}

void SelectTransactionViewController::instantRedeemView()
{
    auto screen = instantiate<MakeInstantRedeemViewController>(AppStoryboard::instantRedeem);
    if (!screen)
        return;
    if (auto dict = requestDict())
        screen->viewModel = std::make_shared<MakeInstantRedeemViewModel>(InstantRedeemModel::fromDict(*dict));
    push(screen);
}

// STP and flex STP open the same screen, and `transactionType` in the request is what tells them
// apart.
void SelectTransactionViewController::stpView(TransactType transactionType)
{
    auto screen = instantiate<MakeSTPViewController>(AppStoryboard::stpStory);
    if (!screen)
        return;
    // A request is needed even without a holding, because it carries the kind. A missing
    // dictionary becomes an empty object, and a failed parse becomes a default model.
    auto request = STPRequestModel::fromDict(requestDict().value_or(Dict::object())).value_or(STPRequestModel {});
    // Set after parsing, so the tapped kind replaces whatever the model held.
    request.transactionType = transactionType;
    screen->initViewModel(request);
    push(screen);
}

void SelectTransactionViewController::swpView()
{
    auto screen = instantiate<MakeSWPViewController>(AppStoryboard::swpStory);
    if (!screen)
        return;
    if (auto dict = requestDict())
        screen->viewModel = std::make_shared<MakeSWPViewModel>(SWPRequestModel::fromDict(*dict));
    push(screen);
}

void SelectTransactionViewController::dtpView()
{
    auto screen = instantiate<MakeDTPViewController>(AppStoryboard::dtpStory);
    if (!screen)
        return;
    auto dict = requestDict();
    // Unlike the screens given a view model only with a holding, this one is initialised on every
    // path, with none when there is no holding.
    screen->initViewModel(dict ? DTPRequestModel::fromDict(*dict) : std::nullopt);
    push(screen);
}

void SelectTransactionViewController::flexIndexView()
{
    auto screen = instantiate<MakeFlexIndexViewController>(AppStoryboard::flexIndex);
    if (!screen)
        return;
    if (auto dict = requestDict())
        screen->viewModel = std::make_shared<MakeFlexIndexViewModel>(FlexIndexRequestModel::fromDict(*dict));
    push(screen);
}

// The navigation controller takes over this reference to the screen. Without one, the reference is
// dropped and nothing is shown.
void SelectTransactionViewController::push(std::shared_ptr<ui::ViewController> screen)
{
    if (auto* navigation = navigationController())
        navigation->pushViewController(std::move(screen), true);
}

}
