/*
 * Maps a payment mode to the screen that handles it. A switch picks the screen class, and one
 * shared template creates the screen and hands it the request; two of the branches then set one
 * more property. The caller receives a screen that is ready but not yet pushed.
 */
#include "app/Modules/InitiateTransaction/Purchase/View/PaymentScreenFor.h"

#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseRequestModel.h"
#include "app/Modules/InitiateTransaction/Purchase/View/CardTypeSelctionViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/NEFTPaymentViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/OTMPaymentViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/ZORVFundsPaymentViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/OTMPaymentViewModel.h"
#include "app/Storyboards/AppStoryboard.h"

namespace plenwick {

namespace {

// Works for a screen class whose initViewModel accepts the request. A scene that cannot be created
// skips that call and comes back as null, which the callers below must test before touching the
// screen.
template<class Screen>
std::shared_ptr<Screen> screenOver(PurchaseRequestModel const& request)
{
    auto screen = instantiate<Screen>(AppStoryboard::purchase);
    if (screen)
        screen->initViewModel(request);
    return screen;
}

}

std::shared_ptr<ui::ViewController> paymentScreenFor(PaymentType type, PurchaseRequestModel const& request)
{
    switch (type) {
    case PaymentType::netbanking:
    case PaymentType::debit: {
        auto screen = screenOver<CardTypeSelctionViewController>(request);
        // Both modes open the same screen class, so the chosen one has to be passed along.
        if (screen)
            screen->paymentType = type;
        return screen;
    }
    case PaymentType::neft:
        return screenOver<NEFTPaymentViewController>(request);
    case PaymentType::zorvFundTransfer:
        return screenOver<ZORVFundsPaymentViewController>(request);
    case PaymentType::otm: {
        auto screen = screenOver<OTMPaymentViewController>(request);
        // The type is stored on the view model, so it can be set only after screenOver has called
        // initViewModel.
        if (screen && screen->viewModel)
            screen->viewModel->transactionType = TransactType::purchase;
        return screen;
    }
    // Named instead of covered by a default, so a compiler can warn when a new payment type has no
    // case here.
    case PaymentType::imps:
    case PaymentType::none:
        break;
    }
    return nullptr;
}

}
