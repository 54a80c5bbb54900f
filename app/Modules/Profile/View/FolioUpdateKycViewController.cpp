/*
 * Runs a form whose fields, pickers and buttons write to one view model, which calls back to
 * redraw the screen and to set the look of Save. Loading the view starts three requests, for the
 * two reference lists and the folio's saved values, all counted in the same `activity`. Income and
 * net worth exclude each other: when one is entered, the end of that edit clears the other. Saving
 * first ends the current edit so that its value is stored, then validates, sends, tells the opener
 * and pops.
 */
#include "app/Modules/Profile/View/FolioUpdateKycViewController.h"

#include "app/CustomViews/BalckTextButton.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/EnabledLook.h"
#include "app/CustomViews/FormAction.h"
#include "app/Helper/DateUtils.h"
#include "app/Helper/Extension/DateFormatter.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/FolioCreation/DataController/CreateFolioDataController.h"
#include "app/Modules/FolioCreation/View/LoadReferenceList.h"
#include "app/Modules/Profile/DataController/ProfileDataController.h"
#include "app/Modules/Profile/View/KYCUpdate.h"
#include "app/Modules/Profile/View/OverlayRequest.h"
#include "app/Modules/Profile/ViewModel/FolioUpdateKycViewModel.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

// Defined here for the interface, whose header only declares it; every class that implements
// KYCUpdate needs this one definition to link.
KYCUpdate::~KYCUpdate() = default;

// The picker and the view model exist from construction on, so the methods below dereference both
// without a check.
FolioUpdateKycViewController::FolioUpdateKycViewController()
    : datePicker(std::make_shared<ui::DatePicker>())
    , folioUpdateKycViewModel(std::make_shared<FolioUpdateKycViewModel>())
{
}

FolioUpdateKycViewController::~FolioUpdateKycViewController() = default;

void FolioUpdateKycViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // Bound ahead of the three requests at the end of this method, which are counted in this
    // activity.
    overlayWhileBusy(folioUpdateKycViewModel->activity).disposed(disposeBag);
    auto self = selfAs<FolioUpdateKycViewController>();
    // Occupation and income are chosen from rows and the date from a date picker; net worth alone
    // is typed. textFieldDidEndEditing follows the same division.
    fieldPicker(occupationField);
    fieldPicker(grossAnnualIncomeField);
    netWorthDateField->inputView = datePicker;
    // The begin and end callbacks do the reloading, storing and clearing, so a field left out of
    // this loop would show input that never reaches the view model.
    for (auto* field : { netWorthDateField.get(), netWorthField.get(), grossAnnualIncomeField.get(), occupationField.get() })
        field->delegate = self;
    occupationList();
    annualIncomeSlabList();
    completeFatcaDetails();
}

void FolioUpdateKycViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    // The form and Save are drawn once from the present state, since the callbacks set below
    // report only later changes.
    updateSubViews();
    setEnabledLook(*saveButton, folioUpdateKycViewModel->validateField());
    // The screen owns the view model, so a strong pointer captured in its callbacks would form a
    // cycle and keep both alive.
    auto weak = weakSelfAs<FolioUpdateKycViewController>();
    folioUpdateKycViewModel->valueChanged = [weak] {
        if (auto self = weak.lock())
            self->updateSubViews();
    };
    folioUpdateKycViewModel->isAllFieldValid = [weak](bool valid) {
        if (auto self = weak.lock())
            setEnabledLook(*self->saveButton, valid);
    };
}

void FolioUpdateKycViewController::updateSubViews()
{
    auto const& viewModel = *folioUpdateKycViewModel;
    // Each redraw overwrites all four fields. Typed text lasts through it only after
    // textFieldDidEndEditing has stored it in the view model.
    occupationField->setText(viewModel.occupation());
    grossAnnualIncomeField->setText(viewModel.annualIncome());
    netWorthDateField->setText(viewModel.netWorthDate());
    netWorthField->setText(viewModel.netWorth());
    // Clearing all three first keeps at most one selected; an empty or unknown status leaves none
    // selected.
    for (auto* button : { politicallyExposedButton.get(), relatedToPoliticallyExposedButton.get(), noneButton.get() })
        button->setSelected(false);
    auto const& status = viewModel.politicalStatus();
    if (status == "POLITICAL")
        politicallyExposedButton->setSelected(true);
    else if (status == "POLITICALLY_RELATED")
        relatedToPoliticallyExposedButton->setSelected(true);
    else if (status == "NONE")
        noneButton->setSelected(true);
}

void FolioUpdateKycViewController::occupationList()
{
    loadReferenceList<OccupationViewModel>(*this, disposeBag, folioUpdateKycViewModel->activity,
        folioUpdateKycViewModel->occupationList(std::make_shared<CreateFolioDataController>()),
        [this](std::optional<std::vector<OccupationViewModel>> rows) {
            // Stored as it came, because nullopt has a meaning: textFieldDidBeginEditing then asks
            // for the list again. An empty list counts as loaded and is not asked for again.
            occupationViewModels = std::move(rows);
            bindPickerRows(occupationField, occupationViewModels.value_or(std::vector<OccupationViewModel> {}),
                [](OccupationViewModel const& row) { return row.occupationModel.occupationDescription.value_or(""); },
                [this](OccupationViewModel const& row) {
                    auto const& occupation = row.occupationModel;
                    // A choice is written twice, the code into the model and the description into
                    // the shown value. Both have to come from the same row, or the form would show
                    // something other than the model holds.
                    folioUpdateKycViewModel->updateModel([&occupation](CompleteFatcaModel& model) {
                        model.occupationCode = occupation.occupationCode.value_or("");
                    });
                    folioUpdateKycViewModel->setOccupation(occupation.occupationDescription.value_or(""));
                });
        });
}

void FolioUpdateKycViewController::annualIncomeSlabList()
{
    loadReferenceList<IncomeSlabViewModel>(*this, disposeBag, folioUpdateKycViewModel->activity,
        folioUpdateKycViewModel->annualIncomeSlabList(std::make_shared<CreateFolioDataController>()),
        [this](std::optional<std::vector<IncomeSlabViewModel>> rows) {
            // Follows the same rule as the occupations: nullopt means not loaded yet, and the
            // picker is given no rows meanwhile.
            incomeSlabViewModels = std::move(rows);
            bindPickerRows(grossAnnualIncomeField, incomeSlabViewModels.value_or(std::vector<IncomeSlabViewModel> {}),
                [](IncomeSlabViewModel const& row) { return row.incomeSlabModel.incomeDescription.value_or(""); },
                [this](IncomeSlabViewModel const& row) {
                    auto const& slab = row.incomeSlabModel;
                    folioUpdateKycViewModel->updateModel([&slab](CompleteFatcaModel& model) {
                        // The model holds the numeric code as text: code 4 becomes "4", and a slab
                        // without a code becomes "0".
                        model.annualIncomeSlab = std::to_string(slab.incomeCode.value_or(0));
                    });
                    folioUpdateKycViewModel->setAnnualIncome(slab.incomeDescription.value_or(""));
                });
        });
}

// The folio number is read while the view loads, so the opener must have set it before then.
void FolioUpdateKycViewController::completeFatcaDetails()
{
    // The view model's changes redraw the form; only a refusal needs words here.
    requestWithOverlay<CompleteFatcaReply>(*this, disposeBag, folioUpdateKycViewModel->activity,
        folioUpdateKycViewModel->completeFatcaDetails(std::make_shared<ProfileDataController>(), folioNumber),
        [this](CompleteFatcaReply const& reply) {
            if (!reply.success)
                showToastMessage(reply.message);
        });
}

void FolioUpdateKycViewController::saveAction()
{
    // The order matters: ending the edit runs textFieldDidEndEditing, and only then can
    // validateField judge the latest input. If 500000 is typed and Save tapped at once, the net
    // worth is stored and the income cleared before the check. A false result from either call
    // sends nothing.
    if (!endEditingForAction(*view(), *saveButton) || !folioUpdateKycViewModel->validateField())
        return;
    requestWithOverlay<StatusReply>(*this, disposeBag, folioUpdateKycViewModel->activity,
        folioUpdateKycViewModel->updateKYC(std::make_shared<ProfileDataController>(), folioNumber),
        [this](StatusReply const& reply) {
            // A refused update keeps the screen open with its values, and the opener is not told.
            if (!reply.success) {
                showToastMessage(reply.message);
                return;
            }
            // The opener is held weakly. If it is gone the notice is skipped, but the screen still
            // pops.
            if (auto opener = kycDelegate.lock())
                opener->kycUpdatedSuccessfully();
            if (auto* navigation = navigationController())
                navigation->popViewController(true);
        });
}

void FolioUpdateKycViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    // A second chance for a list that has not arrived: touching its field asks again, while a list
    // already held is reused.
    if (&textField == grossAnnualIncomeField) {
        if (!incomeSlabViewModels)
            annualIncomeSlabList();
    } else if (&textField == occupationField) {
        if (!occupationViewModels)
            occupationList();
    } else if (&textField == netWorthDateField) {
        dobDidBeginEditing();
    }
}

void FolioUpdateKycViewController::dobDidBeginEditing()
{
    datePicker->datePickerMode = ui::DatePickerMode::Date;
    // The lower limit moves with the clock, so it is set at each opening: on 15 March 2024 it
    // would be 15 March 2023.
    datePicker->setMinimumDate(DateUtils::dateBySubstarctingYear(1, dispatch::MainQueue::main().now()));
    // The field's text, not the picker's last position, decides what follows. Text such as
    // 05-Jan-2024 fits the pattern below and moves the picker there without animation.
    auto text = netWorthDateField->text();
    if (text.empty()) {
        datePicker->setMaximumDate(dispatch::MainQueue::main().now());
        return;
    }
    // A saved date the pattern cannot read leaves the picker where it was.
    if (auto date = DateFormatter("dd-MMM-yyyy").dateFrom(text))
        datePicker->setDate(*date, false);
}

void FolioUpdateKycViewController::textFieldDidEndEditing(ui::TextField& textField)
{
    auto& viewModel = *folioUpdateKycViewModel;
    if (&textField == netWorthDateField) {
        // Opening the date field and leaving it without turning the wheel stores nothing, so the
        // picker's resting date is not taken for a choice and the income stays.
        if (!textField.isWheelChosen())
            return;
        // The value is read from the picker and formatted by the view model; the field's text
        // plays no part.
        viewModel.setNetWorthDate(viewModel.dateToString(datePicker->date()));
        viewModel.setAnnualIncome("");
    } else if (&textField == netWorthField) {
        auto text = textField.text();
        // Stored even when empty, so that deleting the text also deletes the value. The income is
        // cleared only for non-empty text: passing through an empty net worth field leaves a
        // chosen slab alone.
        viewModel.setNetWorth(text);
        if (!text.empty())
            viewModel.setAnnualIncome("");
    } else if (applyChosenRow(textField) && &textField == grossAnnualIncomeField) {
        // Reached only when applyChosenRow returns true for the income field. It stands first in
        // the condition because the occupation field needs the call too; with the operands
        // swapped, that field would never get it.
        viewModel.setNetWorth("");
        viewModel.setNetWorthDate("");
    }
}

// Only the status is stored here; updateSubViews selects the button. The three words must match
// those compared there, and any sender other than the first two buttons, null included, counts as
// NONE.
void FolioUpdateKycViewController::pepAction(ui::Button* sender)
{
    auto& viewModel = *folioUpdateKycViewModel;
    if (sender == politicallyExposedButton)
        viewModel.setPoliticalStatus("POLITICAL");
    else if (sender == relatedToPoliticallyExposedButton)
        viewModel.setPoliticalStatus("POLITICALLY_RELATED");
    else
        viewModel.setPoliticalStatus("NONE");
}

// Leaves without a call to `kycDelegate`, so the opener does not ask for the KYC flag again.
void FolioUpdateKycViewController::backTapped()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

}
