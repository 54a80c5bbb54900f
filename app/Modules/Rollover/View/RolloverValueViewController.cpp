/*
 * Drives the page where a folio, a mode and a value are entered for one scheme and sent as a
 * rollover request. The view model holds the state: the picker and the mode buttons write to it,
 * and its observable texts and check result flow back into the labels, the warning, the amount
 * words and Submit. `initializeViewModel` belongs before the view loads, because `viewDidLoad`
 * subscribes to the model it finds then. A created request renews the approval key and leads to
 * the success screen; a refused one leaves the entries in place.
 */
#include "app/Modules/Rollover/View/RolloverValueViewController.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/EnabledLook.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/Helper/Extension/AmountWords.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/View/InputToolbar.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionReviewScreen.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionSuccessViewController.h"
#include "app/Modules/Rollover/DataController/RolloverDataController.h"
#include "app/Modules/Rollover/ViewModel/RolloverValueViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/Toolbar.h"

namespace plenwick {

RolloverValueViewController::RolloverValueViewController()
    : pickerView(std::make_shared<ui::PickerView>())
    , API(std::make_shared<RolloverDataController>())
{
}

RolloverValueViewController::~RolloverValueViewController() = default;

void RolloverValueViewController::initializeViewModel(RolloverSchemeModel const& model)
{
    // A model set after `viewDidLoad` would not reach the labels: the subscriptions made there
    // stay with the model they were made on.
    viewModel = std::make_shared<RolloverValueViewModel>(model);
}

void RolloverValueViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    if (!viewModel)
        initializeViewModel(RolloverSchemeModel::fromDict(Dict::object())); // never shown so; stays harmless
    overlayWhileBusy(viewModel->activity).disposed(disposeBag);
    disableWhileBusy({ submitButton }, { viewModel->activity.asObservable() }).disposed(disposeBag);
    setupView();
    subscribe();
}

void RolloverValueViewController::setupView()
{
    schemeNameLabel->setText(viewModel->schemeName());
    auto self = selfAs<RolloverValueViewController>();
    pickerView->dataSource = self;
    pickerView->delegate = self;
    folioTextField->inputView = pickerView;
    folioTextField->inputAccessoryView = inputToolbar({ { "Done", [this] { folioSelected(); } } });
}

void RolloverValueViewController::subscribe()
{
    // The outlet is read once, when `follow` is called, so the views must be connected by then. A
    // label that is absent at that moment is skipped on each text.
    auto follow = [this](rx::Variable<std::string> const& value, auto& outlet) {
        value.asObservable()
            .subscribe([label = outlet.get()](std::string const& text) {
                if (label)
                    label->setText(text);
            })
            .disposed(disposeBag);
    };
    follow(viewModel->folioNumber, folioTextField);
    follow(viewModel->availableUnits, availableUnitsLabel);
    follow(viewModel->availableAmount, availableAmountLabel);
    follow(viewModel->totalUnits, totalUnitsLabel);
    follow(viewModel->totalAmount, totalAmountLabel);
    // This must come before the lines below: `bind` creates `validValue`, which is an empty
    // optional until then and is dereferenced next. Without a value field the model gets a single
    // empty text instead of a stream.
    viewModel->bind(valueTextField ? rx::Observable<std::string>(valueTextField->rx().text()) : rx::just(std::string()),
        Validation::sharedValidationService());
    viewModel->validValue->asObservable().bind(validationResult(valueTextField->warningLabel)).disposed(disposeBag);
    viewModel->validValue->asObservable()
        .map([](ValidationResult const& result) { return result.isValid(); })
        .bind(enabledLook(*submitButton))
        .disposed(disposeBag);
    showAmountWords(viewModel->spelledOut.asObservable(), *valueTextField, *amoutSpellLabel, *valueTextField->warningLabel).disposed(disposeBag);
}

void RolloverValueViewController::folioSelected()
{
    view()->endEditing(true);
    int const row = pickerView->selectedRow(0);
    auto const& folios = viewModel->rolloverSchemeModel.folioDetails;
    // Until `bind` has run there is no folio to replace, and with an empty folio list no row
    // passes. With two folios only rows 0 and 1 do.
    if (!viewModel->folioDetailModel() || row < 0 || static_cast<size_t>(row) >= folios.size())
        return;
    // The model takes the folio first: in All Units mode that rewrites `valueString` with the new
    // folio's free units, which the field then copies. In the other modes the typed text stays and
    // is checked against the new limits.
    viewModel->setFolioDetailModel(folios[static_cast<size_t>(row)]);
    if (viewModel->valueType == ValueType::allUnits)
        valueTextField->setText(viewModel->valueString.value());
}

void RolloverValueViewController::radioButtonTapped(ui::Button* sender)
{
    // All three are cleared before the sender is set, so at most one mode is selected. A null
    // sender leaves none selected: `setTextField` then empties the value and keeps the previous
    // `valueType`.
    for (auto* button : { amountButton.get(), allUnits.get(), unitButton.get() }) {
        if (button)
            button->setSelected(false);
    }
    if (sender)
        sender->setSelected(true);
    setTextField();
}

void RolloverValueViewController::setTextField()
{
    // A figure entered in one mode has no meaning in another: 500 typed as an amount must not turn
    // into 500 units. The field and the model are both written, so the model does not depend on
    // the field reporting a text set by code.
    valueTextField->setText("");
    viewModel->valueString.setValue("");
    if (allUnits->isSelected()) {
        // The mode is set before the units are written below, because writing `valueString` runs
        // the check and the check reads the mode. In the other order the free units would be
        // checked as an amount or as typed units.
        viewModel->valueType = ValueType::allUnits;
        auto const units = viewModel->freeUnitsText();
        valueTextField->setText(units);
        // The value is fixed to the folio's free units here, so typing is locked; the other two
        // modes unlock the field again.
        valueTextField->setEnabled(false);
        viewModel->valueString.setValue(units);
    } else if (unitButton && unitButton->isSelected()) {
        viewModel->valueType = ValueType::units;
        valueTextField->setEnabled(true);
        valueTextField->setPlaceholder("Enter Units");
    } else if (amountButton && amountButton->isSelected()) {
        viewModel->valueType = ValueType::amount;
        valueTextField->setEnabled(true);
        valueTextField->setPlaceholder("Enter Amount");
    }
    valueTextField->resignFirstResponder();
}

void RolloverValueViewController::submitTapped()
{
    // There are two ways to fail: a reply whose flag is false goes through the first handler,
    // while an error of the request itself reaches the second and is shown as a toast.
    subscribeOverlaid<RolloverCreateReply>(
        viewModel->approveRollover(API), viewModel->activity,
        [this](RolloverCreateReply const& reply) {
            if (!reply.success) {
                showApprovalFailure(*this, reply.message); // the page keeps its entries
                return;
            }
            // The key changes only after a created request, so a retry after a failure with the
            // same entries goes out under the same key. It is renewed before the navigation check,
            // so the old key is dropped even when the success screen cannot be shown.
            viewModel->renewApprovalKey();
            auto success = instantiate<TransactionSuccessViewController>(AppStoryboard::switchStory);
            auto* navigation = navigationController();
            if (!success || !navigation)
                return;
            // A reply without a record or without an id still counts as created; the success
            // screen then gets an empty id.
            std::string const id = reply.payload ? reply.payload->transactionId.value_or("") : "";
            success->initilazeViewModel(id, TransactType::rollover, true);
            navigation->pushViewController(success, true);
        },
        [this](std::string const& message) { showToastMessage(message); })
        .disposed(disposeBag);
}

void RolloverValueViewController::backTapped()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

int RolloverValueViewController::numberOfComponents(ui::PickerView&)
{
    return 1;
}

int RolloverValueViewController::numberOfRowsInComponent(ui::PickerView&, int)
{
    return static_cast<int>(viewModel ? viewModel->rolloverSchemeModel.folioDetails.size() : 0);
}

std::optional<std::string> RolloverValueViewController::titleForRow(ui::PickerView&, int row, int)
{
    auto numbers = viewModel ? viewModel->folioNumbers() : std::vector<std::string> {};
    if (row < 0 || static_cast<size_t>(row) >= numbers.size())
        return std::nullopt;
    return numbers[static_cast<size_t>(row)];
}

}
