/*
 * Runs the scheme step of a purchase: choosing the scheme, its payout or reinvest option and the
 * amount. prepare takes what it needs from the request, viewDidLoad connects the fields to the
 * view model, and collect writes the scheme data back. Input flows from the fields into the view
 * model, whose streams in turn drive the warning, the amount in words and the visible sections. A
 * scheme that is picked, or found again from a saved code, is stored in the view model first and
 * then validated by a request.
 */
#include "app/Modules/InitiateTransaction/Purchase/View/PurchaseSchemeViewController.h"

#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/Extension/AmountWords.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/View/SavedSchemeLookup.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeOptionBindings.h"
#include "app/Modules/InitiateTransaction/Common/View/TargetSchemeOutlets.h"
#include "app/Modules/InitiateTransaction/Purchase/DataController/PurchaseDataController.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseRequestModel.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PurchaseSchemeViewModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

PurchaseSchemeViewController::PurchaseSchemeViewController()
    : API(std::make_shared<PurchaseDataController>())
{
}

PurchaseSchemeViewController::~PurchaseSchemeViewController()
{
    // Ends the subscriptions while the outlets and the view model still exist, since the handlers
    // reach them through `this`.
    disposeBag = rx::DisposeBag();
}

void PurchaseSchemeViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // prepare normally supplies the view model. This empty one lets the rest of the screen
    // dereference it when prepare has not run.
    if (!viewModel)
        viewModel = std::make_shared<PurchaseSchemeViewModel>(std::nullopt);
    overlayWhileBusy(viewModel->activity).disposed(disposeBag);
    amountTextField->delegate = selfAs<ui::TextFieldDelegate>();
    connectSchemeField();
    showDividendOptions(false);
    // Set before dataBinding, so the field already holds the saved amount when its text stream is
    // connected.
    amountTextField->setText(viewModel->amount.value());
    // Placed now, so that the field's first drawing (when the amount section first shows)
    // does not wipe a message the rules gave a pre-filled amount.
    amountTextField->showWarningLabelWithString("");
    dataBinding();
    // A code present at this point belongs to a scheme chosen earlier, so its details are looked
    // up. With an empty code the screen waits for the investor to pick one.
    if (!viewModel->schemeCode.value().empty())
        listTargetScheme();
}

void PurchaseSchemeViewController::prepare(PurchaseRequestModel const& request)
{
    transactionType = TransactType::purchase;
    folioNumber = request.folioId;
    isDistributor = goesThroughDistributor(request.distributorModel);
    // Created only once: a second prepare renews the folio and the distributor choice but keeps
    // the scheme and amount already entered.
    if (!viewModel)
        viewModel = std::make_shared<PurchaseSchemeViewModel>(request.purchaseSchemeModel);
}

void PurchaseSchemeViewController::collect(PurchaseRequestModel& request)
{
    // If the screen has no view model, this clears the scheme stored in the request instead of
    // leaving the old one.
    request.purchaseSchemeModel = viewModel ? std::optional(viewModel->purchaseSchemeModel) : std::nullopt;
}

rx::Observable<bool> PurchaseSchemeViewController::validity()
{
    return validity_.asObservable();
}

void PurchaseSchemeViewController::dataBinding()
{
    // A missing button yields a stream that never fires, so the input below can be filled without
    // further checks.
    auto tap = [](ui::Button* button) { return button ? button->rx().tap().asObservable() : rx::Observable<rx::Unit>::never(); };
    PurchaseSchemeViewModel::Input input {
        .amount = amountTextField ? amountTextField->rx().text().asObservable() : rx::just(std::string()),
        .schemeName = rx::Variable<std::string>(schemeTextField ? schemeTextField->text() : std::string()),
        .reinvestTape = tap(reinveestButton),
        .payoutTaps = tap(payoutButton),
    };
    viewModel->bind(input);
    viewModel->validatedAmountObservable->bind(validationResult(amountTextField->warningLabel)).disposed(disposeBag);
    subscribeProperties();
    subscribeValidationProperties();
}

void PurchaseSchemeViewController::subscribeProperties()
{
    auto& vm = *viewModel;
    showAmountWords(vm.spelledOut.asObservable(), *amountTextField, *amountsLabel, *amountTextField->warningLabel).disposed(disposeBag);
    bindSchemeOptions(vm, { dividendView, payoutButton, reinveestButton, schemeTextField, schemeNameLabel }, disposeBag);
    // The amount moves up into the options' place, so a growth scheme leaves no blank band.
    vm.dividendViewShowObservable.asObservable()
        .subscribe([this](bool show) { showDividendOptions(show); })
        .disposed(disposeBag);
}

void PurchaseSchemeViewController::subscribeValidationProperties()
{
    reportValidity(*viewModel->allFieldValid);
    viewModel->isValidationModelValid.asObservable()
        .subscribe([this](bool valid) {
            // Only the visibility changes here; the text in the amount field is left alone.
            amountView->setHidden(!valid);
        })
        .disposed(disposeBag);
}

void PurchaseSchemeViewController::openSchemeList()
{
    // Ends editing first, so the keyboard is not left open over the scheme list.
    amountTextField->resignFirstResponder();
    pushSchemeList();
}

void PurchaseSchemeViewController::didSelectScheme(SchemeModel const& scheme)
{
    // The scheme is stored first, because schemeValidations reads its code from the view model.
    // The amount is then cleared in both the field and the view model, so a figure entered for the
    // previous scheme is not carried over to the new one.
    viewModel->updateSchemeData(scheme);
    amountTextField->setText("");
    viewModel->emptyAmount();
    schemeValidations();
}

void PurchaseSchemeViewController::schemeValidations()
{
    if (viewModel->schemeCode.value().empty())
        return;
    // The reply handler is empty because the screen reacts through the view model's streams, such
    // as isValidationModelValid, which shows or hides the amount section. An unset transaction
    // type counts as a purchase, and a missing folio is sent as empty text.
    underOverlay<PurchaseSchemeValidationReply>(*this,
        viewModel->schemeValidations(API, transactionType.value_or(TransactType::purchase), folioNumber.value_or("")),
        viewModel->activity, [](PurchaseSchemeValidationReply const&) { }, disposeBag);
}

void PurchaseSchemeViewController::listTargetScheme()
{
    // The saved scheme is looked up among the direct schemes, whatever the distributor choice.
    lookUpSavedScheme(*this, disposeBag, viewModel->activity, transactionAPI, transactionType.value_or(TransactType::purchase), viewModel->schemeCode.value(),
        [this](SchemeModel const& scheme) {
            // Unlike didSelectScheme, this leaves the amount alone, so a saved purchase keeps its
            // figure. The order matters here too: the scheme has to be stored before it is
            // validated.
            viewModel->updateSchemeData(scheme);
            schemeValidations();
        });
}

void PurchaseSchemeViewController::showDividendOptions(bool show)
{
    dividendView->setHidden(!show);
    // The amount moves up into the options' place, so a growth scheme leaves no blank band.
    auto frame = amountView->frame();
    auto options = dividendView->frame();
    // With the options at y 100 and 60 high, the amount section sits at 168 when they are shown
    // and at 100 when they are hidden. The position is worked out from the options' frame and not
    // from the section's own last place, so repeated calls with the same value do not shift it
    // further.
    frame.origin.y = show ? options.maxY() + 8 : options.minY();
    // The frame edited above is a copy, so nothing moves until it is set back.
    amountView->setFrame(frame);
}

}
