/*
 * Runs the instalment page of the SIP wizard: amount, frequency, dates, mandate and an optional
 * top-up. The wizard calls prepare before the page loads, watches validity(), and takes the result
 * with collect. Taps and typing go into the instalment view model, whose observables come back to
 * update the fields, pass the dates to the payment view model and switch the top-up. Changes end
 * in report(), which places the sections again and publishes pageIsValid(). Code here often works
 * the top-up switch by sending it a tap, so the switch's selected state before that tap decides
 * the outcome.
 */
#include "app/Modules/InitiateTransaction/SIP/View/SipInstallmentViewController.h"

#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/FormRows.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/Helper/DateUtils.h"
#include "app/Helper/Enums/PaymentModeEnum.h"
#include "app/Helper/Extension/AmountWords.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/View/CustomCalendarViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/InputToolbar.h"
#include "app/Modules/InitiateTransaction/SIP/Model/SipRequestModel.h"
#include "app/Modules/InitiateTransaction/SIP/View/SIPTopUpView.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SIPTopUpChecks.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SIPTopUpViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipInstallmentViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipPaymentViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/rx/Error.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionViewFlowLayout.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/StackView.h"
#include "platform/ui/Toolbar.h"

#include <algorithm>

namespace plenwick {

namespace {

// Accepts a null button, as an outlet may be unconnected, and dims a disabled one to half opacity.
void setEnabledLook(ui::Button* button, bool enabled)
{
    if (!button)
        return;
    button->setEnabled(enabled);
    button->setAlpha(enabled ? 1.0 : 0.5);
}

// Written into the payment model for a daily SIP and compared with paymentCode() when the calendar
// decides which dates to block.
constexpr char const* otmCode = "OTM";

// The room kept under the mandate's last row, within the page's 24 points under it.
constexpr double paymentMargin = 8;

}

SipInstallmentViewController::SipInstallmentViewController()
    : datePicker(std::make_shared<ui::DatePicker>())
{
    // The same picker serves as the end date field's input view and as the source of the date in
    // startDateDoneAction.
    datePicker->datePickerMode = ui::DatePickerMode::Date;
}

SipInstallmentViewController::~SipInstallmentViewController() = default;

// Needs viewModel. The codes tested on this page are "BZ" for daily, "OM" for monthly and "Q" for
// quarterly, as setUpView pairs them with the buttons.
std::string SipInstallmentViewController::frequencyCode() const
{
    return std::string(rawValue(viewModel->frequencyType));
}

// Needs paymentViewModel, which prepare creates along with viewModel.
std::string SipInstallmentViewController::paymentCode() const
{
    return std::string(rawValue(paymentViewModel->paymentMode.value()));
}

void SipInstallmentViewController::viewDidLoad()
{
    SipPaymentSectionController::viewDidLoad();
    // Where the scene puts the sections, before any warning moved them.
    switchRowTop_ = sipTopUpButtonConatinerView->frame().minY();
    topUpTop_ = sipTopUpContainerView->frame().minY();
    // The distance the scene leaves between the two sections: a top-up area ending at 420 and a
    // mandate section starting at 436 give 16. layoutSections keeps it whatever height the top-up
    // takes.
    paymentGap_ = paymentSectionView->frame().minY() - sipTopUpContainerView->frame().maxY();
    // The wizard hands both view models in before the page loads; without them it shows nothing.
    if (!viewModel || !paymentViewModel)
        return;
    // The mandate's maximum judges the instalment's one accepted amount, never a copy of it.
    paymentViewModel->instalmentAmount = [instalments = std::weak_ptr(viewModel)] {
        // Held weakly, so the payment view model does not keep the instalment one alive; once that
        // is gone there is no amount to judge.
        auto vm = instalments.lock();
        return vm ? vm->acceptedAmount() : std::nullopt;
    };
    overlayWhileBusy(viewModel->activity).disposed(disposeBag);
    setUpView();
    selectBankTextField->delegate = selfAs<ui::TextFieldDelegate>();
    setUpPaymentView();
    // A reopened daily SIP pays only by a one-time mandate, as a daily tap would set it.
    if (frequencyCode() == "BZ")
        applyDailyPayment(true);
    // Until this is set report() returns at once, so the bindings made above can fire without
    // publishing a half-built page. The call below then publishes the first real state.
    isLoaded_ = true;
    report();
}

void SipInstallmentViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    report();
}

// The first call creates both view models from the request and leaves the date list to setUpView.
// Later calls keep them, with what the user entered, and fetch the dates again for the scheme
// chosen now.
void SipInstallmentViewController::prepare(SipRequestModel const& request)
{
    bool again = static_cast<bool>(viewModel);
    if (again) {
        // Back from the scheme page: the dates of the scheme chosen now.
        fetchNonBusinessDatesList(request.schemeModel ? request.schemeModel->schemeCode : std::nullopt);
    } else {
        viewModel = std::make_shared<SipInstallmentViewModel>(request.transferOptionModel);
        paymentViewModel = std::make_shared<SipPaymentViewModel>(request.paymentInfoModel);
    }
    // schemeLimits is a callback the owner may leave unset; the view model then gets no limits.
    viewModel->prepare(request, schemeLimits ? schemeLimits() : std::nullopt);
    if (paymentViewModel)
        paymentViewModel->prepare(request);
    // Judging reads the text field, so it waits until the page has loaded.
    if (again && isLoaded_)
        judgeShownInstalments();
}

void SipInstallmentViewController::judgeShownInstalments()
{
    // Previous collects nothing: the request holds the page's part as the last Next or Save left
    // it. The mandate takes the amount and dates the page shows, and every rule judges them under
    // the limits of the scheme chosen now.
    paymentViewModel->sipStartDate = viewModel->startDate.value();
    // Both dates are handed over before validateExpiryDate, which judges the mandate against them.
    paymentViewModel->sipEndDate = viewModel->endDate.value();
    paymentViewModel->validateExpiryDate();
    viewModel->judgeShownAmount(investmentAmountTextField->text());
    // A top-up that is switched off is left alone, so no messages appear on a form the user is not
    // filling.
    if (sipTopUpView && sipTopUpView->viewModel->enableSipTopUp())
        checkTopUp(true);
    report();
}

// Overwrites both parts of the request: a page that was never prepared sets them to nullopt.
void SipInstallmentViewController::collect(SipRequestModel& request)
{
    request.transferOptionModel = viewModel ? std::optional(viewModel->transferOptionModel) : std::nullopt;
    request.paymentInfoModel = paymentViewModel ? std::optional(paymentViewModel->paymentInfoModel) : std::nullopt;
}

rx::Observable<bool> SipInstallmentViewController::validity()
{
    return validity_.asObservable();
}

void SipInstallmentViewController::viewWillLayoutSubviews()
{
    ui::ViewController::viewWillLayoutSubviews();
    // The form has no constraints to follow its container, so its frame is copied here and again
    // in layoutSections once the container has moved.
    if (sipTopUpView)
        sipTopUpView->setFrame(sipTopUpContainerView->bounds());
    layoutSections();
}

void SipInstallmentViewController::layoutSections()
{
    // Nothing solves constraints: the top-up's place follows its switch's row (takes that row's
    // place while it is hidden), takes its height constant, and the mandate section follows it;
    // the page ends under the mandate. They are placed where the scene would put them without
    // warnings, as the rows above them are: the warning-room rule then moves all of them alike,
    // and a warning's room is never counted twice.
    double height = sipTopUPViewHeightConstatnt ? sipTopUPViewHeightConstatnt->constant() : 0;
    auto frame = sipTopUpContainerView->frame();
    // With the switch's row at 200 and the top-up at 250 in the scene, hiding the row moves the
    // top-up up to 200.
    frame.origin.y = sipTopUpButtonConatinerView->isHidden() ? switchRowTop_ : topUpTop_;
    frame.size.height = height;
    sipTopUpContainerView->setFrame(frame);
    if (sipTopUpView)
        sipTopUpView->setFrame(sipTopUpContainerView->bounds());
    // The mandate's rows as they stand without warnings (closed up where a row above them is
    // hidden), and a margin under the last: a row at the section's very foot would be taken for a
    // bar that stays there.
    double rowsFoot = 0;
    for (auto const& row : paymentSectionView->subviews()) {
        // Takes off the distance by which warnings pushed the row down: a row ending at 180 that
        // was moved by 20 counts as 160. A negative shift is ignored.
        if (!row->isHidden())
            rowsFoot = std::max(rowsFoot, row->frame().maxY() - std::max(0.0, FormRows::movedBy(*row)));
    }
    auto payment = paymentSectionView->frame();
    payment.origin.y = frame.maxY() + paymentGap_;
    payment.size.height = rowsFoot + paymentMargin;
    paymentSectionView->setFrame(payment);
    // The section's height already holds the 8 point margin, so it is taken off the 24. With the
    // section at 500 and its last row ending at 300 inside it, the section ends at 808 and the
    // page at 824, which is 24 under the row.
    scrollView->setContentSize({ scrollView->bounds().width(), payment.maxY() + 24 - paymentMargin });
    // The warnings shown keep their room in the rows' new places.
    FormRows::update(sipTopUpView && height > 0 ? static_cast<ui::View&>(*sipTopUpView) : *scrollView);
}

void SipInstallmentViewController::setUpView()
{
    auto self = selfAs<SipInstallmentViewController>();
    startMonthTextField->delegate = self;
    startMonthTextField->inputAccessoryView
        = inputToolbar({ { "Cancel", [this] { startDateCancelAction(); } }, { "Done", [this] { startDateDoneAction(); } } });
    endDateTextField->delegate = self;
    endDateTextField->inputView = datePicker;
    endDateTextField->inputAccessoryView = inputToolbar(
        { { "Cancel", [this] { dailyEndDateCancelAction(); } }, { "Done", [this] { dailyEndDateDoneAction(); } } });
    // Daily starts disabled; otmOptionShown enables it once there is a mandate to pay by.
    setEnabledLook(dailyButton, false);
    auto code = frequencyCode();
    dailyButton->setSelected(code == "BZ");
    monthlyButton->setSelected(code == "OM");
    quaterButton->setSelected(code == "Q");
    if (dailyButton->isSelected()) {
        // Selected first so that the tap sent next turns the top-up off; from an unselected switch
        // the same tap would turn it on.
        sipTopUp->setSelected(true);
        sendTopUpSwitch();
    }
    dataBinding();
    viewModel->updateAmountValue();
    investmentAmountTextField->setText(viewModel->savedAmount);
    // The answer comes later; until then the start date calendar uses the device's clock and
    // blocks no dates.
    fetchNonBusinessDatesList(viewModel->schemeCode);
}

void SipInstallmentViewController::dataBinding()
{
    // A missing button becomes a stream that never emits, so the view model's bindings take the
    // same shape whichever outlets are connected.
    auto tap = [](ui::Button* button) { return button ? button->rx().tap().asObservable() : rx::Observable<rx::Unit>::never(); };
    viewModel->bind({
        .amount = investmentAmountTextField ? investmentAmountTextField->rx().text().asObservable() : rx::just(std::string()),
        .dailyTapes = tap(dailyButton),
        .monthlyTapes = tap(monthlyButton),
        .quaterlyTapes = tap(quaterButton),
        .defaultEndDateTap = tap(defaultEndDateButton),
    });
    subscribeProperties();
    subscribeDateProperties();
    subscribeValidationProperty();
}

// The handlers in this and the next two methods capture this directly, so they rely on disposeBag
// ending them no later than the controller.
void SipInstallmentViewController::subscribeProperties()
{
    auto& vm = *viewModel;
    vm.validatedAmountObservable->bind(validationResult(investmentAmountTextField->warningLabel)).disposed(disposeBag);
    vm.validatedAmountObservable->subscribe([this](ValidationResult const&) { report(); }).disposed(disposeBag);
    vm.acceptedAmountChanges()
        .subscribe([this](std::optional<double> const&) {
            // The mandate's maximum is checked against the new amount before the page's validity
            // is published.
            paymentViewModel->validateMaxAmout();
            report();
        })
        .disposed(disposeBag);
    showAmountWords(vm.spelledOut.asObservable(), *investmentAmountTextField, *amountSpellLabel, *investmentAmountTextField->warningLabel).disposed(disposeBag);
    // Whether the button was already selected is read before the handler changes it, so a second
    // tap on the chosen frequency does not empty the amount.
    vm.dailyObservable
        ->subscribe([this](bool selected) { dailyTapped(selected, dailyButton && dailyButton->isSelected()); })
        .disposed(disposeBag);
    vm.monthlyObservable
        ->subscribe([this](bool selected) {
            monthlyOrQuarterlyTapped(selected, monthlyButton, quaterButton, monthlyButton && monthlyButton->isSelected());
        })
        .disposed(disposeBag);
    vm.quaterlyObservable
        ->subscribe([this](bool selected) {
            monthlyOrQuarterlyTapped(selected, quaterButton, monthlyButton, quaterButton && quaterButton->isSelected());
        })
        .disposed(disposeBag);
}

void SipInstallmentViewController::subscribeDateProperties()
{
    auto& vm = *viewModel;
    vm.endDateObservable
        ->subscribe([this](bool usesDefault) {
            // A default end date locks the field, and any input still open on it is closed;
            // choosing a date by hand unlocks it again.
            defaultEndDateButton->setSelected(usesDefault);
            endDateTextField->setEnabled(!usesDefault);
            endDateTextField->resignFirstResponder();
            report();
        })
        .disposed(disposeBag);
    vm.startDate.asObservable()
        .subscribe([this](std::string const& start) {
            startMonthTextField->setText(start);
            // The mandate's expiry judges the dates the page shows, whichever road set or emptied them.
            paymentViewModel->sipStartDate = start;
            paymentViewModel->validateExpiryDate();
            // The end date depends on the start: a new start empties its field and drops the
            // default choice, and an empty start disables both ways of setting an end.
            endDateTextField->setText("");
            endDateTextField->setEnabled(!start.empty());
            defaultEndDateButton->setEnabled(!start.empty());
            defaultEndDateButton->setSelected(false);
            sipTopUpEnableInCaseOfQuaterly();
            if (sipTopUpView) {
                // Stored before the switch is tapped, because the tap hands transferOptionModel to
                // the form, which works out its choices from those dates.
                viewModel->transferOptionModel.startDate = start;
                // Selecting the switch and then tapping it turns the top-up off and clears its
                // fields: what was entered for the old dates no longer holds.
                sipTopUp->setSelected(true);
                sendTopUpSwitch();
            }
        })
        .disposed(disposeBag);
    vm.endDate.asObservable()
        .subscribe([this](std::string const& end) {
            endDateTextField->setText(end);
            paymentViewModel->sipEndDate = end;
            paymentViewModel->validateExpiryDate();
            sipTopUpEnableInCaseOfQuaterly();
            if (sipTopUpView) {
                // As with the start date, the model is updated first and then the top-up is
                // switched off.
                viewModel->transferOptionModel.endDate = end;
                sipTopUp->setSelected(true);
                sendTopUpSwitch();
            }
        })
        .disposed(disposeBag);
}

void SipInstallmentViewController::subscribeValidationProperty()
{
    viewModel->allFieldValidObservable
        ->subscribe([this](bool valid) {
            // Set before the calls below, since the rule for short quarterly SIPs and the top-up's
            // height both read it.
            isValid = valid;
            sipTopUpEnableInCaseOfQuaterly();
            if (valid && !sipTopUp->isEnabled())
                sipTopUp->setEnabled(true);
            // Refreshes a form that exists already; without this check, showSIPTopUp would create
            // one as soon as the fields became valid.
            if (sipTopUpView)
                showSIPTopUp();
            report();
        })
        .disposed(disposeBag);
}

// Switches the page to daily. The amount is emptied only when the frequency really changes, the
// mandate's rows are hidden, and the top-up is switched off because a daily SIP has none.
void SipInstallmentViewController::dailyTapped(bool selected, bool wasSelected)
{
    if (!wasSelected)
        resetField();
    otmView->setHidden(true);
    dailyButton->setSelected(selected);
    monthlyButton->setSelected(!selected);
    quaterButton->setSelected(!selected);
    applyDailyPayment(selected);
    sipTopUp->setSelected(true);
    sendTopUpSwitch();
    frequencyApplied();
}

// Drops the chosen bank and sets the one-time mandate as the mode. The flag governs only the
// buttons: with true, e-mandate is dimmed and disabled and the OTM button is selected.
void SipInstallmentViewController::applyDailyPayment(bool daily)
{
    paymentViewModel->clearBank();
    eMandateButton->setEnabled(!daily);
    eMandateButton->setAlpha(daily ? 0.5 : 1.0);
    otmButton->setSelected(daily);
    eMandateButton->setSelected(!daily);
    paymentViewModel->paymentMode.setValue(PaymentModeEnum::otm);
    // The mode is kept in two places: the observable that paymentCode() reads, and this model,
    // which collect copies into the request.
    paymentViewModel->paymentInfoModel.paymentMode = otmCode;
}

// Serves both frequencies, with tapped and other exchanging places between them; daily is
// deselected in either case.
void SipInstallmentViewController::monthlyOrQuarterlyTapped(bool selected, ui::Button* tapped, ui::Button* other, bool wasSelected)
{
    if (!wasSelected)
        resetField();
    paymentViewModel->clearBank();
    otmView->setHidden(true);
    eMandateButton->setEnabled(selected);
    // Sends the e-mandate button a tap, so that the mode changes through the button's own action,
    // as if the user had chosen it. The button is enabled just before, since a daily SIP may have
    // disabled it.
    eMandateButton->sendActions(ui::ControlEvent::TouchUpInside);
    eMandateButton->setAlpha(selected ? 1.0 : 0.5);
    dailyButton->setSelected(!selected);
    if (tapped)
        tapped->setSelected(selected);
    if (other)
        other->setSelected(!selected);
    frequencyApplied();
}

void SipInstallmentViewController::frequencyApplied()
{
    // The tap emptied what the field's text had left in `amount`: the chosen frequency tapped
    // again keeps the text, judged again; another one emptied the field and its amount.
    viewModel->judgeShownAmount(investmentAmountTextField->text());
    report();
}

// Clears what the page shows; the amount in the view model is judged afterwards by
// frequencyApplied, from the emptied text.
void SipInstallmentViewController::resetField()
{
    investmentAmountTextField->setText("");
    defaultEndDateButton->setSelected(false);
    startMonthTextField->resignFirstResponder();
    endDateTextField->resignFirstResponder();
}

// Emptying the values also runs the handlers in subscribeDateProperties: the fields are cleared,
// the mandate's expiry is judged without dates, and an existing top-up is switched off.
void SipInstallmentViewController::resetDateField()
{
    viewModel->startDate.setValue("");
    viewModel->endDate.setValue("");
}

// Without a scheme the request goes out with no code. A refused reply and a failed request each
// show a toast and leave nonBusinessDates as it was.
void SipInstallmentViewController::fetchNonBusinessDatesList(std::optional<std::string> const& schemeCode)
{
    trackRequest(viewModel->nonBusinessList(sipAPI, schemeCode), viewModel->activity)
        .subscribe(
            [this](NonBusinessDaysReply const& reply) {
                if (!reply.success) {
                    showToastMessage(reply.message);
                    return;
                }
                nonBusinessDates = reply.payload;
            },
            [this](std::exception_ptr const& error) {
                showToastMessage(rx::localizedDescription(error));
            })
        .disposed(disposeBag);
}

void SipInstallmentViewController::dailyInfoAction()
{
    auto alert = std::make_shared<ui::AlertController>("",
        store::localizedString("Mode of payment through Daily SIP shall be only through OTM of frequency - As and when presented. "
                               "SIP Top Up facility is not available for Daily SIP. Daily SIP end date can be only on a business day."),
        ui::AlertControllerStyle::Alert);
    alert->addAction(std::make_shared<ui::AlertAction>("OK", ui::AlertActionStyle::Default));
    present(alert, true);
}

void SipInstallmentViewController::startDateDoneAction()
{
    // The field is not written here: the startDate subscription shows the date and resets what
    // depends on it.
    viewModel->updateStartDate(datePicker->date());
    startMonthTextField->resignFirstResponder();
}

void SipInstallmentViewController::startDateCancelAction()
{
    startMonthTextField->resignFirstResponder();
}

// Only closes the input. The end date itself comes from the calendar that openEndDateCalendar
// presents, which is why Cancel can share this method.
void SipInstallmentViewController::dailyEndDateDoneAction()
{
    endDateTextField->resignFirstResponder();
}

void SipInstallmentViewController::dailyEndDateCancelAction()
{
    dailyEndDateDoneAction();
}

void SipInstallmentViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    if (&textField == startMonthTextField) {
        // The date sent with the non-business days is preferred to the device's clock, which may
        // be set wrong.
        auto base = nonBusinessDates && nonBusinessDates->currentDate ? *nonBusinessDates->currentDate : dispatch::MainQueue::main().now();
        auto holidays = nonBusinessDates ? nonBusinessDates->nonBuisessDates : std::vector<dispatch::Time> {};
        auto minimum = paymentViewModel->startDateForCalender(base, holidays);
        // The start may lie at most 90 days after the base, so 1 March allows up to 30 May. If the
        // sum fails, the base itself is the limit.
        auto maximum = DateUtils::dateByAddingNumberOfDays(90, base).value_or(base);
        // Set before the calendar opens: it chooses the title and the blocked dates there, and
        // later tells didPickStartDate which date was picked.
        isStartDateSelected = true;
        openCalenderFor(minimum, maximum);
        textField.resignFirstResponder();
    } else if (&textField == endDateTextField) {
        // After the field's own editing has begun.
        dispatch::MainQueue::main().asyncAfter(0.001, [weak = weakSelfAs<SipInstallmentViewController>()] {
            if (auto self = weak.lock())
                self->openEndDateCalendar();
        });
    }
}

bool SipInstallmentViewController::textFieldShouldBeginEditing(ui::TextField& textField)
{
    if (&textField != selectBankTextField)
        return true;
    // Without a bank to offer the wheel does not open: the toast says why, and no keyboard
    // comes up under the page only to go.
    auto [message, status] = paymentViewModel->bankListStatus(eMandateBankList.value_or(std::vector<BankNameViewModel> {}),
        otmBankList.value_or(std::vector<BankNameViewModel> {}));
    if (!status)
        showToastMessage(message);
    return status;
}

void SipInstallmentViewController::openEndDateCalendar()
{
    // Tells openCustomCalendarView which window to use and selectedEndDate where the answer goes,
    // so it is set before either can run.
    calenderFor = CalenderSelection::endDate;
    // A daily SIP picks its end from the day calendar; the other frequencies use the custom
    // calendar, which takes their frequency.
    if (frequencyCode() == "BZ") {
        isStartDateSelected = false;
        auto window = viewModel->dailyEndDate();
        openCalenderFor(window.minimum, window.maximum);
        return;
    }
    openCustomCalendarView(false, viewModel->frequencyType);
}

void SipInstallmentViewController::openCalenderFor(dispatch::Time minimumDate, dispatch::Time maximumDate)
{
    view()->endEditing(true);
    auto picker = std::make_shared<ui::DateRangePickerViewController>(std::make_shared<ui::CollectionViewFlowLayout>());
    picker->delegate = selfAs<ui::DateRangePickerViewControllerDelegate>();
    picker->minimumDate = minimumDate;
    picker->maximumDate = maximumDate;
    if (isStartDateSelected) {
        picker->titleText = store::localizedString("Select Start Date");
        // Non-business days are blocked only for a start date paid by a one-time mandate; with
        // another mode they stay open to choice.
        if (paymentCode() == otmCode && nonBusinessDates)
            picker->disabledDates = nonBusinessDates->nonBuisessDates;
    } else {
        picker->titleText = store::localizedString("Select End Date");
    }
    picker->selectedColor = ui::Color(1, 0, 0);
    auto navigation = std::make_shared<ui::NavigationController>(picker);
    // Presented from the navigation controller, the same one didCancelOrDone dismisses it from;
    // the two have to stay matched.
    if (auto* stack = navigationController())
        stack->present(navigation, true);
}

// Despite its name it takes the end date too: isStartDateSelected, set when the calendar opened,
// decides. The calendar stays up until didCancelOrDone.
void SipInstallmentViewController::didPickStartDate(ui::DateRangePickerViewController&, dispatch::Time date)
{
    if (isStartDateSelected)
        viewModel->updateStartDate(date);
    else
        viewModel->updateEndDate(date);
    report();
}

void SipInstallmentViewController::didCancelOrDone(ui::DateRangePickerViewController&)
{
    if (auto* stack = navigationController())
        stack->dismiss(true);
}

void SipInstallmentViewController::openCustomCalendarView(bool isStartDate, FrequencyType frequencyType)
{
    startMonthTextField->resignFirstResponder();
    endDateTextField->resignFirstResponder();
    auto calendar = instantiate<CustomCalendarViewController>(AppStoryboard::stpStory);
    if (!calendar)
        return;
    calendar->selectedDay = viewModel->selectedDay.value();
    calendar->isStartDate = isStartDate;
    calendar->frequencyType = frequencyType;
    calendar->delegate = selfAs<CustomCalendarViewDelegate>();
    // Starts as a window of no length at the present moment, and stays so for an end date whose
    // frequency is neither monthly nor quarterly.
    SipDateWindow window { dispatch::MainQueue::main().now(), dispatch::MainQueue::main().now() };
    if (calenderFor == CalenderSelection::endDate) {
        if (frequencyType == FrequencyType::monthly)
            window = viewModel->monthlyEndDate();
        else if (frequencyType == FrequencyType::quarterly)
            window = viewModel->quarterlyEndDate();
    } else {
        window = viewModel->capMonthTimeInterval(frequencyType);
    }
    calendar->minimumDate = window.minimum;
    calendar->maximumDate = window.maximum;
    present(calendar, true);
}

void SipInstallmentViewController::selectedStartDate(std::optional<dispatch::Time> date)
{
    viewModel->updateStartDate(date);
}

// Receives both the SIP's end date and the top-up's cap month, as both use this calendar;
// calenderFor tells them apart.
void SipInstallmentViewController::selectedEndDate(std::optional<dispatch::Time> date)
{
    if (calenderFor == CalenderSelection::endDate) {
        viewModel->updateEndDate(date);
        defaultEndDateButton->setSelected(false);
        report();
        return;
    }
    if (sipTopUpView)
        sipTopUpView->viewModel->setCapMonthYear(viewModel->updateCapDate(date));
}

// The top-up section.

void SipInstallmentViewController::sendTopUpSwitch()
{
    // Runs the switch's action as a tap would. That action toggles, so a caller that wants the
    // top-up off has to make sure the switch is selected first.
    sipTopUp->sendActions(ui::ControlEvent::TouchUpInside);
}

// Creates the form on first use and refreshes it on later calls. The request's data goes in before
// yearlyEnabled, which shows or hides the percentage row, and the height is measured after that,
// so it counts the rows really shown.
void SipInstallmentViewController::showSIPTopUp()
{
    if (!sipTopUpView) {
        sipTopUpView = getView<SIPTopUpView>();
        if (!sipTopUpView)
            return;
        sipTopUpView->setBackgroundColor(ui::Color::white());
        sipTopUpView->delegate = selfAs<SIPTopUpViewDelegate>();
        sipTopUpView->setFrame(sipTopUpContainerView->bounds());
        sipTopUpContainerView->addSubview(sipTopUpView);
        // Copies the form's detail into the model that collect hands to the wizard. The capture is
        // weak because this controller owns the form that stores the callback.
        sipTopUpView->viewModel->validate = [weak = weakSelfAs<SipInstallmentViewController>()](bool) {
            if (auto self = weak.lock())
                self->viewModel->transferOptionModel.sipTopUpModel = self->sipTopUpView->viewModel->sipTopUpDetail();
        };
        // The area grows and shrinks with the form's warnings: it clips what lies past its foot.
        sipTopUpView->rowsHeightChanged = [weak = weakSelfAs<SipInstallmentViewController>()](double) {
            if (auto self = weak.lock())
                self->fitTopUp();
        };
    }
    sipTopUpView->viewModel->setTransferOptionModel(viewModel->transferOptionModel);
    sipTopUpView->yearlyEnabled();
    sipTopUpContainerView->setHidden(false);
    if (frequencyCode() == "BZ")
        sipTopUpButtonConatinerView->setHidden(true);
    // The constant has to be set before layoutSections, which reads the area's height from it.
    sipTopUPViewHeightConstatnt->setConstant(topUpHeight());
    layoutSections();
    view()->layoutIfNeeded();
    sipTopUpContainerView->layoutIfNeeded();
}

double SipInstallmentViewController::topUpHeight() const
{
    if (!sipTopUpView || frequencyCode() == "BZ")
        return 0;
    // A quarterly SIP of 9 months with valid fields gives 0, as it can have no top-up; one of 12
    // months gets the form's full height.
    bool isQuaterly = frequencyCode() == "Q" && viewModel->diffrenceFromTwoDaysInMonths() <= 11 && isValid;
    return sipTopUpView->heightAccordingToPercentageView(isQuaterly);
}

void SipInstallmentViewController::fitTopUp()
{
    double height = topUpHeight();
    // Stops a loop: a new height lays the form out again, which reports its height here again; an
    // equal height ends the round.
    if (!sipTopUPViewHeightConstatnt || sipTopUPViewHeightConstatnt->constant() == height)
        return;
    sipTopUPViewHeightConstatnt->setConstant(height);
    layoutSections();
}

// Toggles the top-up. A selected switch has its form cleared, its detail removed and its fields
// disabled; an unselected one gets an empty detail and enabled fields. The form is created first,
// since the rest works on its view model.
void SipInstallmentViewController::sipTopButtonClicked(ui::Button& sender)
{
    showSIPTopUp();
    if (!sipTopUpView)
        return;
    auto& form = *sipTopUpView->viewModel;
    form.setSipTopUpDetail(SIPTopUpModel {});
    bool switchingOff = sender.isSelected();
    if (switchingOff) {
        form.clearAllFields();
        form.setSipTopUpDetail(std::nullopt);
    }
    sender.setSelected(!switchingOff);
    form.setEnableSipTopUp(sender.isSelected());
    sipTopUpView->enableAllFields(sender.isSelected());
    // The form's own row may have come or gone.
    if (frequencyCode() != "BZ")
        showSIPTopUp();
    report();
}

void SipInstallmentViewController::sipTopUpEnableInCaseOfQuaterly()
{
    // A quarterly SIP of 11 months or less takes no top-up, so the switch's row is hidden. The
    // length is trusted only once the page's fields are valid.
    if (frequencyCode() == "Q" && viewModel->diffrenceFromTwoDaysInMonths() <= 11 && isValid) {
        // Taps only a selected switch, because a tap on an unselected one would turn the top-up
        // on.
        if (sipTopUp->isSelected())
            sendTopUpSwitch();
        report();
        sipTopUpButtonConatinerView->setHidden(true);
        return;
    }
    sipTopUpButtonConatinerView->setHidden(false);
    layoutSections();
}

// Opens the calendar for the cap month, with the top-up's own frequency and not the SIP's;
// calenderFor then sends the answer to the form.
void SipInstallmentViewController::textFieldBeginEditing()
{
    calenderFor = CalenderSelection::capDate;
    if (sipTopUpView)
        openCustomCalendarView(false, sipTopUpView->viewModel->frequencyType());
}

// Called by the form after each refresh, so its messages follow the typing and the page's validity
// is published again.
void SipInstallmentViewController::sipTopUpUIUpdate()
{
    checkTopUp(true);
    report();
}

// Judges the top-up and stores the result. With show false the form's labels stay untouched, so
// pageIsValid can ask at any time without making warnings appear.
bool SipInstallmentViewController::checkTopUp(bool show)
{
    // The assignment is intended: without a form there is no top-up to refuse, so the result is
    // stored as valid and returned.
    if (!sipTopUpView || !viewModel)
        return isSipTopUpValid = true;
    auto const& form = *sipTopUpView->viewModel;
    auto results = sipTopUpChecks(form, viewModel->schemeValidationModel, viewModel->amount.value());
    if (show)
        sipTopUpView->showChecks(results);
    // A top-up switched off asks nothing; switched on, it must be complete and pass.
    isSipTopUpValid = !form.enableSipTopUp() || results.isValid;
    return isSipTopUpValid;
}

bool SipInstallmentViewController::pageIsValid()
{
    // The top-up is judged last, and only if the instalment and the payment are valid; otherwise
    // isSipTopUpValid keeps its earlier value.
    return isValid && paymentIsValid && checkTopUp(false);
}

// The common end of a change on this page. It does nothing before loading finishes, so the
// handlers can call it freely during setup.
void SipInstallmentViewController::report()
{
    if (!isLoaded_)
        return;
    // What changed may have shown or hidden rows.
    layoutSections();
    bool valid = pageIsValid();
    validity_.setValue(valid);
}

// The mandate section.

void SipInstallmentViewController::paymentModeChosen()
{
    // The dates a SIP may start on depend on the payment mode, so dates chosen under the old mode
    // are dropped.
    resetDateField();
    // The mode's tap hid the mandate's rows.
    layoutSections();
}

void SipInstallmentViewController::otmOptionShown(bool any)
{
    // A daily SIP is paid only by a mandate.
    setEnabledLook(dailyButton, any);
}

// An empty result means the bank's mandate is accepted; otherwise it is the message to show. A
// bank without a frequency is judged as an empty one.
std::string SipInstallmentViewController::refusedMandate(BankNameModel const& bank) const
{
    auto [refused, message] = viewModel->nonAWPOTMBank(bank.otmFrequency.value_or(""));
    return refused ? message : std::string();
}

void SipInstallmentViewController::mandateShown(BankNameModel const& bank)
{
    instructionType->setText(bank.otmFrequency.value_or(""));
    // The rows are placed before their foot is measured below; otherwise the scroll would aim at
    // their old position.
    layoutSections();
    // The mandate's rows end the page: scroll them up out from under the wizard's bar.
    double rowsBottom = otmView->convert(ui::Point { 0, otmView->bounds().height() }, scrollView).y;
    auto offset = scrollView->contentOffset();
    double visibleBottom = offset.y + scrollView->bounds().height();
    if (rowsBottom > visibleBottom) {
        // Scrolls by just the hidden part: rows ending at 900 in a view 600 high at offset 200 are
        // visible to 800, so the offset becomes 300, or the largest the page allows if that is
        // less.
        offset.y = std::min(offset.y + rowsBottom - visibleBottom, scrollView->maximumContentOffset().y);
        scrollView->setContentOffset(offset, true);
    }
}

rx::Observable<OTMBankListReply> SipInstallmentViewController::otmListRequest()
{
    return viewModel->otmBankList(purchaseAPI);
}

}
