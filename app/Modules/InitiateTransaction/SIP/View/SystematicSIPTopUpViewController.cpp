/*
 * Collects a top-up for the SIP of one list row, together with the one-time mandate that pays for
 * it. The embedded form, the scheme's rules and the chosen bank meet in `sipTopUpUIUpdate`, which
 * enables Submit only when the form's checks and the mandate's validity both hold.
 * `updateTransactionData` has to run before the view loads, because loading fills the form from
 * the row and starts both requests. The sections are placed by frame, so a change in the form's
 * height or the mandate's details goes through `layoutSections`. Submit hands the view models to
 * the review page.
 */
#include "app/Modules/InitiateTransaction/SIP/View/SystematicSIPTopUpViewController.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CollapsingRows.h"
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/FormRows.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/Helper/Extension/DateFormatter.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/View/CustomCalendarViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/InputToolbar.h"
#include "app/Modules/InitiateTransaction/Purchase/DataController/PurchaseDataController.h"
#include "app/Modules/InitiateTransaction/SIP/DataController/SIPDataController.h"
#include "app/Modules/InitiateTransaction/SIP/View/SIPTopUpCancelAlert.h"
#include "app/Modules/InitiateTransaction/SIP/View/SIPTopUpReviewViewController.h"
#include "app/Modules/InitiateTransaction/SIP/View/SIPTopUpView.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/OTMSIPTopUpViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SIPTopUpChecks.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SIPTopUpViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SystematicCornerSIPViewModel.h"
#include "app/Modules/SystematicCorner/View/SIPTopUpScreen.h"
#include "app/Modules/Validation/Validation.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/rx/Error.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toolbar.h"

namespace plenwick {

SystematicSIPTopUpViewController::SystematicSIPTopUpViewController()
    : scSIPViewModel(std::make_shared<SystematicCornerSIPViewModel>())
    , otmViewModel(std::make_shared<OTMSIPTopUpViewModel>())
    , pickerView(std::make_shared<CustomPickerView>())
    , sipAPI(std::make_shared<SIPDataController>())
    , purchaseAPI(std::make_shared<PurchaseDataController>())
{
}

SystematicSIPTopUpViewController::~SystematicSIPTopUpViewController() = default;

void SystematicSIPTopUpViewController::updateTransactionData(SCListTableCellViewModel const& cellViewModel, TransactType transactType)
{
    scSIPViewModel->setSCListTableCellViewModel(cellViewModel);
    otmViewModel->folioNumber = cellViewModel.modelObj ? cellViewModel.modelObj->folioNumber : std::nullopt;
    otmViewModel->transactionType = transactType;
}

void SystematicSIPTopUpViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    auto self = selfAs<SystematicSIPTopUpViewController>();
    sipTopUpView = getView<SIPTopUpView>();
    // Without a form the page still loads, but Submit stays disabled, since `sipTopUpUIUpdate` has
    // nothing to check.
    if (sipTopUpView) {
        sipTopUpView->setBackgroundColor(ui::Color::white());
        sipTopUpView->delegate = self;
        sipTopUpView->setFrame(sipTopUpContainerView->bounds());
        sipTopUpContainerView->addSubview(sipTopUpView);
        // Set before the form is filled below, so that a height change reported while its fields
        // are enabled already moves the section underneath.
        sipTopUpView->rowsHeightChanged = [this](double height) { fitFormHeight(height); };
        auto& form = *sipTopUpView->viewModel;
        form.setTransferOptionModel(scSIPViewModel->getTransactionOftionModel());
        form.setSipTopUpDetail(SIPTopUpModel {});
        form.setEnableSipTopUp(true);
        sipTopUpView->enableAllFields(true);
        sipTopUpView->yearlyEnabled();
    }
    // The picker is its own data source and delegate, and this page supplies the number of rows
    // and their titles as its `customPickerViewDelegate`.
    pickerView->customPickerViewDelegate = self;
    pickerView->dataSource = pickerView;
    pickerView->delegate = pickerView;
    selectBankTextField->inputView = pickerView;
    selectBankTextField->inputAccessoryView
        = inputToolbar({ { "Cancel", [this] { cancelSelected(); } }, { "Done", [this] { bankSelected(); } } });
    // The mandate's details stay hidden until `bankSelected` has a bank to show.
    otmView->setHidden(true);
    // The layout has no account-number fields: their place stays empty.
    accNumberView->setHidden(true);
    layoutSections();
    dataBinding();
    // Gives Submit its first state before either reply is in.
    sipTopUpUIUpdate();
    // Both requests below are tracked in this one activity, so the overlay is tied to it before
    // they start.
    overlayWhileBusy(otmViewModel->activity).disposed(disposeBag);
    fetchSchemeRules();
    fetchOTMBankList();
}

void SystematicSIPTopUpViewController::fitFormHeight(double height)
{
    if (!sipTopUpContainerView || !sipTopUpView)
        return;
    auto frame = sipTopUpContainerView->frame();
    // An unchanged height needs no new layout, so the call ends here.
    if (frame.height() == height)
        return;
    // The container and the form inside it take the same height; the sections below are placed
    // only afterwards, because they measure the container's frame.
    frame.size.height = height;
    sipTopUpContainerView->setFrame(frame);
    sipTopUpView->setFrame({ 0, 0, frame.width(), height });
    layoutSections();
}

void SystematicSIPTopUpViewController::layoutSections()
{
    // The mandate's section follows the form's shown rows, and the page ends under its lowest
    // row shown: the mandate's details only once a bank is applied.
    if (!sipTopUpContainerView || !bankSectionView || !scrollView)
        return;
    auto bank = bankSectionView->frame();
    // The section starts where the form ends: with the container at y 300, a height growing from
    // 420 to 460 moves the section's top from 720 to 760.
    bank.origin.y = sipTopUpContainerView->frame().maxY();
    // Only shown rows count, so hidden mandate details take up no height.
    bank.size.height = lowestShownRow(*bankSectionView);
    bankSectionView->setFrame(bank);
    // Measured after the section has its new frame, or the page would end at the old place. A
    // lowest row ending at 900 gives a content height of 924, which leaves 24 free beneath it.
    scrollView->setContentSize({ scrollView->contentSize().width, lowestShownRow(*scrollView) + 24 });
    // The warnings shown keep their room in the rows' new places.
    FormRows::update(sipTopUpView ? static_cast<ui::View&>(*sipTopUpView) : *scrollView);
}

void SystematicSIPTopUpViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    otmViewModel->validateMaxAmout();
}

void SystematicSIPTopUpViewController::dataBinding()
{
    // The layout has no account-number fields and no OTM button: their streams stay empty.
    OTMSIPTopUpViewModel::Input input {
        .bankName = rx::Variable<std::string>(selectBankTextField ? selectBankTextField->text() : ""),
        .bankCode = rx::Variable<std::string>(""),
        .accNum = rx::just<std::string>(""),
        .verifyAccNum = rx::just<std::string>(""),
        .otmTaps = rx::never<rx::Unit>(),
    };
    otmViewModel->bind(input, Validation::sharedValidationService());
    otmViewModel->bankName->asObservable()
        .subscribe([this](std::string const& name) {
            selectBankTextField->setText(name);
        })
        .disposed(disposeBag);
    // This is the mandate's half of the gate only. Storing it doesn't touch Submit, so whoever
    // changes the bank has to call `sipTopUpUIUpdate` afterwards, as `bankSelected` does.
    otmViewModel->allFieldValid->subscribe([this](bool valid) { isValid = valid; }).disposed(disposeBag);
}

void SystematicSIPTopUpViewController::fetchSchemeRules()
{
    // The rules come through `scSIPViewModel` but are tracked in the mandate view model's
    // activity, so they share the one overlay with the bank list.
    trackRequest(scSIPViewModel->schemeValidations(sipAPI, TransactType::sip), otmViewModel->activity)
        .subscribe(
            // Rules that arrive after the investor typed judge what is typed.
            [this](SipSchemeValidationReply const&) { sipTopUpUIUpdate(); },
            [this](std::exception_ptr const& error) {
                showToastMessage(rx::localizedDescription(error));
            })
        .disposed(disposeBag);
}

void SystematicSIPTopUpViewController::fetchOTMBankList()
{
    trackRequest(otmViewModel->otmBankList(purchaseAPI), otmViewModel->activity)
        .subscribe(
            [this](OTMBankListReply const& reply) {
                if (!reply.success) {
                    showToastMessage(reply.message);
                    return;
                }
                // The list is stored before the reload because the picker's rows are read from it.
                // `bankSelected` then applies the picker's current row at once, so the investor
                // needn't press Done to accept it.
                otmBankList = reply.payload;
                pickerView->reloadAllComponents();
                bankSelected();
            },
            [this](std::exception_ptr const& error) {
                showToastMessage(rx::localizedDescription(error));
            })
        .disposed(disposeBag);
}

// Serves both the Done button and the arrival of the list, and applies whichever row the picker
// stands on.
void SystematicSIPTopUpViewController::bankSelected()
{
    view()->endEditing(true);
    int row = pickerView->selectedRow(0);
    // A negative row means that nothing is selected, and the first bank is taken instead.
    if (row < 0)
        row = 0;
    // With three banks rows 0 to 2 pass and 3 is turned away. An empty list fails even for row 0,
    // so no bank is applied and the details stay as they are.
    if (!otmBankList || row >= static_cast<int>(otmBankList->size()))
        return;
    auto const& bank = (*otmBankList)[static_cast<size_t>(row)];
    // The view model takes the bank before Submit is judged at the end, so that the judgement can
    // count the new bank.
    otmViewModel->updateBankInfo(bank);
    // Shown before `layoutSections` runs, since hidden rows are left out of the heights it
    // measures.
    otmView->setHidden(false);
    auto const& model = bank.bankNameModel;
    otmAmountLabel->setText(model.maxAmount.value_or(""));
    otmNumberLabel->setText(model.omUmrn.value_or(""));
    otmExpDateLabel->setText(model.omExpiryDate.value_or(""));
    layoutSections();
    // A bank applied after the investor typed opens the gate at once.
    sipTopUpUIUpdate();
}

void SystematicSIPTopUpViewController::cancelSelected()
{
    // Only the picker closes; the bank applied earlier stays in force.
    selectBankTextField->resignFirstResponder();
}

// Runs the form's checks again, shows their results in the form and sets Submit to match. It has
// to be called after any change to the form, the scheme's rules or the bank.
void SystematicSIPTopUpViewController::sipTopUpUIUpdate()
{
    bool valid = false;
    if (sipTopUpView) {
        auto const& form = *sipTopUpView->viewModel;
        auto results = sipTopUpChecks(form, scSIPViewModel->schemeValidationModel, scSIPViewModel->planAmountText());
        sipTopUpView->showChecks(results);
        // Both halves are needed: a form that passes while `isValid` is false leaves Submit
        // disabled at half opacity.
        valid = isValid && results.isValid;
    }
    submitButton->setEnabled(valid);
    submitButton->setAlpha(valid ? 1.0 : 0.5);
}

void SystematicSIPTopUpViewController::textFieldBeginEditing()
{
    // The form asks for its cap month here, so the calendar opens for an end date. Half-yearly
    // stands in when there is no form to give a frequency.
    openCustomCalendarView(false, sipTopUpView ? sipTopUpView->viewModel->frequencyType() : FrequencyType::halfYearly);
}

void SystematicSIPTopUpViewController::openCustomCalendarView(bool isStartDate, FrequencyType frequencyType)
{
    auto calendar = instantiate<CustomCalendarViewController>(AppStoryboard::stpStory);
    if (!calendar)
        return;
    calendar->selectedDay = scSIPViewModel->dayFromStartDay();
    calendar->isStartDate = isStartDate;
    calendar->frequencyType = frequencyType;
    // The chosen day comes back through `selectedEndDate`.
    calendar->delegate = selfAs<CustomCalendarViewDelegate>();
    // This screen only ever asks for a cap month.
    auto window = scSIPViewModel->capMonthTimeInterval(frequencyType);
    // The window depends on the frequency, and both bounds are set before the calendar is
    // presented.
    calendar->minimumDate = window.minimum;
    calendar->maximumDate = window.maximum;
    present(calendar, true);
}

void SystematicSIPTopUpViewController::selectedStartDate(std::optional<dispatch::Time>) { }

void SystematicSIPTopUpViewController::selectedEndDate(std::optional<dispatch::Time> date)
{
    if (!sipTopUpView)
        return;
    // The day is stored as text, so 5 March 2030 becomes "05-Mar-2030" with English month names;
    // no date passes on an absent value.
    sipTopUpView->viewModel->setCapMonthYear(date ? std::optional(DateFormatter("dd-MMM-yyyy").stringFrom(*date)) : std::nullopt);
}

void SystematicSIPTopUpViewController::submitButtonClicked()
{
    auto review = instantiate<SIPTopUpReviewViewController>(AppStoryboard::sipStory);
    if (!review || !sipTopUpView)
        return;
    // The review gets its data before the push, so that it is in place when its view loads.
    review->updateData(scSIPViewModel, sipTopUpView->viewModel, otmViewModel);
    if (auto* navigation = navigationController())
        navigation->pushViewController(review, true);
}

void SystematicSIPTopUpViewController::backButtonClicked()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

void SystematicSIPTopUpViewController::cancelTaped()
{
    askToCancelSIPTopUp(shared_from_this());
}

int SystematicSIPTopUpViewController::numberOfRowsInComponent()
{
    // Until the list arrives the picker has no rows.
    return otmBankList ? static_cast<int>(otmBankList->size()) : 0;
}

std::string SystematicSIPTopUpViewController::titleForRow(int row)
{
    // A row outside the list gets an empty title, and so does a bank without a name.
    if (!otmBankList || row < 0 || row >= static_cast<int>(otmBankList->size()))
        return "";
    return (*otmBankList)[static_cast<size_t>(row)].bankNameModel.bankName.value_or("");
}

// Registers a maker for this screen, so that the code that opens it needs only the list row and
// not this class. It has to run before the screen is first asked for.
void registerSystematicSIPTopUpScreen()
{
    registerSIPTopUpScreen([](SCListTableCellViewModel const& row) -> std::shared_ptr<ui::ViewController> {
        auto screen = instantiate<SystematicSIPTopUpViewController>(AppStoryboard::sipStory);
        // The row is handed over right after the screen is made, ahead of `viewDidLoad`, which
        // reads it. If the storyboard yields no screen, the maker returns null.
        if (screen)
            screen->updateTransactionData(row, TransactType::sip);
        return screen;
    });
}

}
