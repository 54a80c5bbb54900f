/*
 * Joins the withdrawal-option page to its view model and to the wizard. `prepare` supplies the
 * scheme code and creates the view model, and it has to run before the view loads, because
 * `viewDidLoad` binds only a view model that already exists. Each appearance then reports
 * validity, and the first one after a `prepare` also asks for the scheme's limits. `collect`
 * copies the view model's result back into the request.
 */
#include "app/Modules/InitiateTransaction/SWP/View/SWPTransferOptionViewController.h"

#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/View/TransferOptionPageImpl.h"
#include "app/Modules/InitiateTransaction/SWP/DataController/SWPDataController.h"
#include "app/Modules/InitiateTransaction/SWP/Model/SWPRequestModel.h"
#include "app/Modules/InitiateTransaction/SWP/ViewModel/SWPTransferOptionViewModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

// Pairs with the `extern template` in the header: the shared page's members are compiled once,
// here, from TransferOptionPageImpl.h.
template class TransferOptionPage<SWPTransferOptionViewModel>;

SWPTransferOptionViewController::SWPTransferOptionViewController()
    : API(std::make_shared<SWPDataController>())
{
}

SWPTransferOptionViewController::~SWPTransferOptionViewController() = default;

void SWPTransferOptionViewController::prepare(SWPRequestModel const& request)
{
    transactionType = TransactType::swp;
    // Cleared on each `prepare` because the source scheme may have changed, and the limits belong
    // to one scheme.
    isValidationAPICalled = false;
    schemeCode = request.sourceSchemeModel ? request.sourceSchemeModel->schemeCode : std::nullopt;
    // Created only once, so what was entered survives a second `prepare`. The request's own
    // transfer option is read the first time only.
    if (!transferOptionViewModel)
        transferOptionViewModel = std::make_shared<SWPTransferOptionViewModel>(request.transferOptionModel);
}

void SWPTransferOptionViewController::collect(SWPRequestModel& request)
{
    request.transferOptionModel = transferOptionViewModel ? std::optional(transferOptionViewModel->transferOptionModel) : std::nullopt;
}

rx::Observable<bool> SWPTransferOptionViewController::validity()
{
    return validity_.asObservable();
}

void SWPTransferOptionViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    connectPickerFields();
    showSavedType();
    dataBinding();
    showSavedAmount();
}

void SWPTransferOptionViewController::dataBinding()
{
    if (auto const& vm = transferOptionViewModel) {
        overlayWhileBusy(vm->activity).disposed(disposeBag);
        auto tap = [](ui::Button* button) {
            // A page without this button gets a stream that neither emits nor completes, so the
            // view model can subscribe without a special case.
            return button ? button->rx().tap().asObservable() : rx::Observable<rx::Unit>::never();
        };
        // The day and frequency start from the texts already in their fields. Without an amount
        // field the view model receives one empty text instead of a stream of edits.
        vm->bind({
            .amount = stpAmountTextField ? stpAmountTextField->rx().text().asObservable() : rx::just(std::string()),
            .selectedDay = rx::Variable<std::string>(selectDayTextField ? selectDayTextField->text() : std::string()),
            .frequency = rx::Variable<std::string>(selectFrequencyTextField ? selectFrequencyTextField->text() : std::string()),
            .fixedAmountTapes = tap(fixedAmountButton),
            .capitalAppreciationTapes = tap(capitalAppreciationButton),
        });
        // Has to follow `bind`, which is what fills `validatedAmountObservable`.
        showWarnings(*vm->validatedAmountObservable, stpAmountTextField);
    }
    subscribeProperties();
    subscribeDaysAndDateProperties();
}

void SWPTransferOptionViewController::subscribeDaysAndDateProperties()
{
    auto const& vm = transferOptionViewModel;
    if (!vm)
        return;
    vm->selectDayEnabled.asObservable()
        .subscribe([this](bool enabled) {
            selectDayTextField->setEnabled(enabled);
            // Disabling the day asks for both date fields to be emptied, while enabling it passes
            // false for both.
            emptyDates(!enabled, !enabled);
        })
        .disposed(disposeBag);
    subscribeDates();
}

void SWPTransferOptionViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    if (!isValidationAPICalled) {
        schemeValidations();
        // Marks that the limits were asked for, not that they came: returning to the page sends no
        // second request until `prepare` clears the flag.
        isValidationAPICalled = true;
    }
    reportValidity();
}

void SWPTransferOptionViewController::schemeValidations()
{
    if (!schemeCode || !transferOptionViewModel)
        return;
    // The view model stores the limits inside this stream, so they are already in force when the
    // reply handler below runs.
    auto request = transferOptionViewModel->schemeValidations(API, transactionType.value_or(TransactType::swp), *schemeCode);
    subscribeOverlaid<SWPLimitsReply>(
        request, transferOptionViewModel->activity,
        [this](SWPLimitsReply const& reply) {
            // An absent investment option compares unequal to "DIVIDEND", so capital appreciation
            // stays as it was for such a scheme.
            if (!reply.success || !reply.payload || reply.payload->schemeValidationModel.investmentOption != std::optional<std::string>("DIVIDEND"))
                return;
            capitalAppreciationButton->setEnabled(false);
            // A dividend scheme refuses capital appreciation: the plan becomes a fixed amount.
            if (transferOptionViewModel && !transferOptionViewModel->fixedAmount()) {
                // Reached only when the type really changes, so a plan that already has a fixed
                // amount keeps its entries.
                transferOptionViewModel->chooseType(true);
                resetField(true);
            }
        },
        [this](std::string const& message) { showToastMessage(message); })
        .disposed(disposeBag);
}

void SWPTransferOptionViewController::openCalendarView(bool isStartDate)
{
    view()->endEditing(true);
    presentMonthCalendar(isStartDate, transferOptionViewModel ? transferOptionViewModel->frequencyType : FrequencyType::none);
    resignKeyboard();
}

void SWPTransferOptionViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    auto frequency = transferOptionViewModel ? transferOptionViewModel->frequencyType : FrequencyType::none;
    // Daily, weekly and none are left out: they open no calendar.
    bool hasPlanFrequency = frequency == FrequencyType::monthly || frequency == FrequencyType::quarterly
        || frequency == FrequencyType::halfYearly || frequency == FrequencyType::yearly;
    // The picker fields are dealt with first; a true result means the field was one of them and
    // nothing is left to do.
    if (beginPickerEditing(textField))
        return;
    if (&textField == startDateTextField || &textField == endDateTextField) {
        // A date comes from the calendar only: without a frequency there is none to open, and
        // the field takes no typing either.
        if (hasPlanFrequency)
            openCalendarView(&textField == startDateTextField);
        else
            textField.resignFirstResponder();
    }
}

}
