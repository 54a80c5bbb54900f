/*
 * Runs the payment part of a SIP page: the choice between e-mandate and one-time mandate, the bank
 * picker, and the warnings about the mandate taken. A page calls `setUpPaymentView` once its
 * payment view model is set; that binds the taps and requests the one-time mandates. A mode change
 * then decides which list the picker reads and fetches it if it has not been loaded. Done in the
 * picker's toolbar passes the chosen row to the view model, whose validity and limit flags come
 * back through subscriptions to update the warnings and notify the page. Virtual hooks let the
 * page supply its own list request, refuse a mandate and react to each change.
 */
#include "app/Modules/InitiateTransaction/SIP/View/SipPaymentSectionController.h"

#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/EnabledLook.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/Helper/Enums/PaymentModeEnum.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/View/InputToolbar.h"
#include "app/Modules/InitiateTransaction/Purchase/DataController/PurchaseDataController.h"
#include "app/Modules/InitiateTransaction/SIP/DataController/SIPDataController.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipPaymentViewModel.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/rx/Error.h"
#include "platform/services/KeyboardManager.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/StackView.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/Window.h"

namespace plenwick {

SipPaymentSectionController::SipPaymentSectionController()
    : pickerView(std::make_shared<CustomPickerView>())
    , sipAPI(std::make_shared<SIPDataController>())
    , purchaseAPI(std::make_shared<PurchaseDataController>())
{
}

SipPaymentSectionController::~SipPaymentSectionController() = default;

void SipPaymentSectionController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // The mandate's limits tell why the form cannot go on while they judge a mandate taken: they
    // show whole once the keyboard goes. With none taken they still stand, and move nothing.
    auto holds = [weak = weakSelfAs<SipPaymentSectionController>()] {
        auto page = weak.lock();
        return page && page->rulesJudgeAMandate();
    };
    auto& keyboard = services::KeyboardManager::shared();
    // A page whose scene lacks either label simply registers no rule for it.
    for (ui::Label* rule : { maxAmountValidationLabel.get(), otmExpiryDateValidationLabel.get() }) {
        if (rule)
            keyboard.nameRule(*rule, holds);
    }
}

// Needs `paymentViewModel` set beforehand, because the binding and the list request below both
// dereference it.
void SipPaymentSectionController::setUpPaymentView()
{
    if (paymentViewModel)
        overlayWhileBusy(paymentViewModel->activity).disposed(disposeBag);
    // The picker is its own data source and delegate, while this page sits behind it as the custom
    // delegate. Rows therefore follow `currentList()` and need a reload whenever the mode or a
    // list changes.
    pickerView->customPickerViewDelegate = selfAs<CustomPickerViewDelegate>();
    pickerView->dataSource = pickerView;
    pickerView->delegate = pickerView;
    selectBankTextField->inputView = pickerView;
    selectBankTextField->inputAccessoryView
        = inputToolbar({ { "Cancel", [this] { bankSelectionCancel(); } }, { "Done", [this] { bankSelectionDone(); } } });
    otmView->setHidden(true);
    // No list may have arrived yet, so this normally starts the option disabled;
    // `fetchOTMBankList` calls it again with the reply.
    showOTMOption();
    paymentDataBinding();
    fetchOTMBankList();
}

// The default request. An override changes only where the mandates come from; `fetchOTMBankList`
// handles the reply the same way.
rx::Observable<OTMBankListReply> SipPaymentSectionController::otmListRequest()
{
    return paymentViewModel->otmBankList(purchaseAPI);
}

void SipPaymentSectionController::paymentDataBinding()
{
    // A button missing from the scene becomes a stream that never emits, so the view model still
    // gets both inputs.
    auto tap = [](ui::Button* button) { return button ? button->rx().tap().asObservable() : rx::Observable<rx::Unit>::never(); };
    paymentViewModel->bind({
        .bankName = rx::Variable<std::string>(selectBankTextField ? selectBankTextField->text() : std::string()),
        .bankCode = rx::Variable<std::string>(""),
        .eMandateTaps = tap(eMandateButton),
        .otmTaps = tap(otmButton),
    });
    auto& vm = *paymentViewModel;
    // Takes one flag for both buttons, so exactly one of them ends up selected. The picker reloads
    // because its rows belong to the mode.
    auto modeChosen = [this](bool eMandate) {
        eMandateButton->setSelected(eMandate);
        otmButton->setSelected(!eMandate);
        pickerView->reloadAllComponents();
        paymentModeChosen();
    };
    vm.eMendateObservable->subscribe([modeChosen](bool chosen) { modeChosen(chosen); }).disposed(disposeBag);
    // Negated because `modeChosen` expects the e-mandate flag: a one-time choice of true arrives
    // as false, which selects `otmButton` and clears `eMandateButton`.
    vm.otmObservable->subscribe([modeChosen](bool chosen) { modeChosen(!chosen); }).disposed(disposeBag);
    vm.bankName.asObservable()
        .subscribe([this](std::string const& name) {
            selectBankTextField->setText(name);
        })
        .disposed(disposeBag);
    vm.paymentMode.asObservable()
        .subscribe([this](PaymentModeEnum) {
            bankList();
            // The details shown belong to a mandate taken earlier, so they stay hidden until
            // `bankSelectionDone` fills them again.
            otmView->setHidden(true);
            showMandateRules();
        })
        .disposed(disposeBag);
    vm.allFieldValid
        ->subscribe([this](bool valid) {
            // Stored before the page is notified, so an override that reads it sees the new value;
            // `rulesJudgeAMandate` reads it too.
            paymentIsValid = valid;
            paymentValidityChanged();
        })
        .disposed(disposeBag);
    vm.maxAmountValidation.asObservable().subscribe([this](bool) { showMandateRules(); }).disposed(disposeBag);
    vm.otmExpiryDateValidation.asObservable().subscribe([this](bool) { showMandateRules(); }).disposed(disposeBag);
}

void SipPaymentSectionController::showMandateRules()
{
    // Both judge a one-time mandate: by e-mandate neither says anything. The refusal keeps its
    // place in the bank's warning room, which a hidden line would give up.
    auto const& vm = *paymentViewModel;
    bool otm = vm.paymentMode.value() == PaymentModeEnum::otm;
    bool refused = otm && !vm.maxAmountValidation.value();
    bool expires = otm && !vm.otmExpiryDateValidation.value();
    // Asks for scrolling only when words appear where none were visible. If the refusal is already
    // showing and the rule is judged again, the text is set but the page does not move.
    auto say = [this](ui::Label& rule, std::string const& words) {
        bool came = !words.empty() && (rule.isHidden() || rule.text().value_or("").empty());
        rule.setText(words);
        if (came)
            showRuleAtRest(rule);
    };
    say(*maxAmountValidationLabel,
        refused ? store::localizedString("You can not proceed with this bank, Please choose other bank/payment option") : "");
    // Runs before the visibility changes, because `say` uses the old hidden state to tell whether
    // the line is newly shown. The scroll it queues runs later, when the label is already visible.
    say(*otmExpiryDateValidationLabel, expires ? store::localizedString("Selected date is greater than OTM expiry date.") : "");
    otmExpiryDateValidationLabel->setHidden(!expires);
}

void SipPaymentSectionController::showRuleAtRest(ui::Label& rule)
{
    // Words a tap or a calendar brought (no keyboard goes then) come whole into sight as the
    // keyboard's going brings them, once the page has laid its rows out; while a field edits, its
    // end brings them. Words gone or holding nothing by then move nothing.
    dispatch::MainQueue::main().async([weak = weakSelfAs<SipPaymentSectionController>(), label = rule.weakSelfAs<ui::Label>()] {
        // Page and label are held weakly, as either may be gone by the time the queued block runs.
        auto page = weak.lock();
        auto shown = label.lock();
        if (!page || !shown || !page->rulesJudgeAMandate() || shown->isHidden() || shown->text().value_or("").empty())
            return;
        if (auto* window = shown->window(); window && !window->currentFirstResponder())
            services::KeyboardManager::shared().bringIntoSight(*shown);
    });
}

bool SipPaymentSectionController::rulesJudgeAMandate() const
{
    // Only a mandate the investor took, with the amount and dates chosen for it, is judged; a mode
    // or frequency tap takes the mandate away first, and the words it leaves judge nothing.
    return !paymentIsValid && paymentViewModel && !paymentViewModel->bankName.value().empty();
}

// A list not yet loaded and a loaded but empty one both turn the option off.
void SipPaymentSectionController::showOTMOption()
{
    bool any = otmBankList && !otmBankList->empty();
    setEnabledLook(*otmButton, any);
    otmOptionShown(any);
}

// An empty list that was loaded counts as fetched. A failed first request leaves the list unset,
// so the next mode event tries again.
void SipPaymentSectionController::bankList()
{
    // A list on its way is not asked for again.
    auto mode = paymentViewModel->paymentMode.value();
    if (mode == PaymentModeEnum::emendate && !eMandateBankList && !eMandateListLoading_)
        fetchEMandateBankList();
    else if (mode == PaymentModeEnum::otm && !otmBankList && !otmListLoading_)
        fetchOTMBankList();
}

void SipPaymentSectionController::fetchOTMBankList()
{
    // Set before subscribing: a reply delivered during the subscription would otherwise clear the
    // flag first, and it would then stay set and block `bankList`.
    otmListLoading_ = true;
    trackRequest(otmListRequest(), paymentViewModel->activity)
        .subscribe(
            [this](OTMBankListReply const& reply) {
                otmListLoading_ = false;
                // A failed list keeps the mandates already known.
                if (reply.success)
                    otmBankList = reply.payload;
                else
                    otmListFailed(reply.message);
                pickerView->reloadAllComponents();
                // Judged from the list now held, so after a refused reply the option stays on if
                // earlier mandates are still known.
                showOTMOption();
            },
            [this](std::exception_ptr const& error) {
                otmListLoading_ = false;
                otmListFailed(rx::localizedDescription(error));
            })
        .disposed(disposeBag);
}

// Failures here are shown as a toast, whereas the one-time list leaves that decision to
// `otmListFailed`.
void SipPaymentSectionController::fetchEMandateBankList()
{
    eMandateListLoading_ = true;
    trackRequest(paymentViewModel->eMandateBankList(sipAPI), paymentViewModel->activity)
        .subscribe(
            [this](OTMBankListReply const& reply) {
                eMandateListLoading_ = false;
                if (!reply.success) {
                    showToastMessage(reply.message);
                    return;
                }
                eMandateBankList = reply.payload;
                pickerView->reloadAllComponents();
            },
            [this](std::exception_ptr const& error) {
                eMandateListLoading_ = false;
                showToastMessage(rx::localizedDescription(error));
            })
        .disposed(disposeBag);
}

// Returns a reference to the member, not a copy. Every mode other than one-time, and a missing
// view model, yields the e-mandate list, which is why `bankSelectionDone` checks the mode itself.
std::optional<std::vector<BankNameViewModel>> const& SipPaymentSectionController::currentList() const
{
    return paymentViewModel && paymentViewModel->paymentMode.value() == PaymentModeEnum::otm ? otmBankList : eMandateBankList;
}

void SipPaymentSectionController::bankSelectionDone()
{
    // Comes first so the picker closes even when nothing can be taken.
    view()->endEditing(true);
    if (!paymentViewModel)
        return;
    auto mode = paymentViewModel->paymentMode.value();
    int row = pickerView->selectedRow(0);
    auto const& list = currentList();
    // With three banks, rows 0 to 2 pass; row 3, a negative row or an unloaded list leaves the
    // earlier choice untouched.
    if ((mode != PaymentModeEnum::otm && mode != PaymentModeEnum::emendate) || !list || row < 0
        || row >= static_cast<int>(list->size()))
        return;
    auto const& bank = (*list)[static_cast<size_t>(row)];
    if (mode == PaymentModeEnum::otm) {
        auto const& model = bank.bankNameModel;
        // Asked before the view model is updated, so a refused mandate never replaces the bank
        // already taken.
        if (auto refusal = refusedMandate(model); !refusal.empty()) {
            showToastMessage(refusal);
            return;
        }
        paymentViewModel->updateBankInfo(bank);
        otmView->setHidden(false);
        auto show = [](LightContentLabel* label, std::optional<std::string> const& text) {
            if (label)
                label->setText(text.value_or(""));
        };
        show(accountNoLabel, model.accountNumber);
        show(otmAmountLabel, model.maxAmount);
        show(otmNumberLabel, model.omUmrn);
        show(otmExpDateLabel, model.omExpiryDate);
        mandateShown(model);
    } else {
        paymentViewModel->updateBankInfo(bank);
        otmView->setHidden(true);
    }
    // Reported after the bank and its details are in place, whether or not the view model's own
    // validity changed.
    paymentValidityChanged();
}

// Only ends editing; the view model keeps the bank it had.
void SipPaymentSectionController::bankSelectionCancel()
{
    view()->endEditing(true);
}

int SipPaymentSectionController::numberOfRowsInComponent()
{
    auto const& list = currentList();
    return list ? static_cast<int>(list->size()) : 0;
}

// Out-of-range rows and banks without a name give an empty title rather than an invalid access.
std::string SipPaymentSectionController::titleForRow(int row)
{
    auto const& list = currentList();
    if (!list || row < 0 || row >= static_cast<int>(list->size()))
        return "";
    return (*list)[static_cast<size_t>(row)].bankNameModel.bankName.value_or("");
}

}
