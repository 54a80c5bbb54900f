/*
 * Keeps the fields of the income page and its view model in step. A field writes to the view model
 * when its editing ends, and the view model's callbacks refill the fields and pass validity on to
 * the wizard. `prepare` supplies the view model from the folio before the view loads, and
 * `collect` puts the edited part back. An income slab and a net worth exclude each other, so
 * entering one clears the other.
 */
#include "app/Modules/FolioCreation/View/IncomeDetailsViewController.h"

#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/DateUtils.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/FolioCreation/DataController/CreateFolioDataController.h"
#include "app/Modules/FolioCreation/Model/CreateFolioModel.h"
#include "app/Modules/FolioCreation/View/LoadReferenceList.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/DatePicker.h"

namespace plenwick {

IncomeDetailsViewController::IncomeDetailsViewController()
    : datePicker(std::make_shared<ui::DatePicker>())
    , API(std::make_shared<CreateFolioDataController>())
{
}

IncomeDetailsViewController::~IncomeDetailsViewController() = default;

void IncomeDetailsViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    auto self = selfAs<IncomeDetailsViewController>();
    for (auto* field : { taxStatusField.get(), occupationField.get(), grossAnnualIncomeField.get() })
        fieldPicker(field);
    // The date is picked on a date picker, so this field has no list to load.
    netWorthDateField->inputView = datePicker;
    for (auto* field : { netWorthDateField.get(), netWorthField.get(), grossAnnualIncomeField.get(), taxStatusField.get(), occupationField.get() })
        if (field)
            field->delegate = self;
    // A page loaded without `prepare` starts with an empty model. This has to come before the
    // overlay and the three lists, which all use the view model.
    if (!incomeDetailViewModel)
        incomeDetailViewModel = std::make_shared<IncomeDetailViewModel>(std::nullopt);
    overlayWhileBusy(incomeDetailViewModel->activity).disposed(disposeBag);
    taxStatusList();
    occupationList();
    annualIncomeSlabList();
}

void IncomeDetailsViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    // The fields and the validity are brought up to date by hand first, since the callbacks set
    // below report only what happens after they are set.
    updateSubViews();
    tellValidity(incomeDetailViewModel->validateField());
    // This page owns the view model that stores these callbacks, so a strong reference in them
    // would form a cycle and keep both alive.
    auto weak = weakSelfAs<IncomeDetailsViewController>();
    incomeDetailViewModel->isAllFieldValid = [weak](bool valid) {
        auto self = weak.lock();
        if (!self)
            return;
        self->tellValidity(valid);
    };
    incomeDetailViewModel->valueChanged = [weak] {
        if (auto self = weak.lock())
            self->updateSubViews();
    };
}

void IncomeDetailsViewController::taxStatusList()
{
    loadReferenceList<TaxStatusViewModel>(*this, disposeBag, incomeDetailViewModel->activity, incomeDetailViewModel->taxStatusList(API, taxStatusFilter), [this](std::optional<std::vector<TaxStatusViewModel>> rows) {
        // A reply without a list leaves this absent: the picker gets no rows and the next focus
        // loads again. A list that came back empty counts as loaded.
        taxStatusViewModels = std::move(rows);
        bindPickerRows(taxStatusField, taxStatusViewModels.value_or(std::vector<TaxStatusViewModel> {}),
            [](TaxStatusViewModel const& row) { return row.taxStatusDescription; },
            [this](TaxStatusViewModel const& row) {
                incomeDetailViewModel->setTaxStatusCode(row.taxStatusCode);
                incomeDetailViewModel->setTaxStatus(row.taxStatusDescription);
            });
    });
}

void IncomeDetailsViewController::occupationList()
{
    loadReferenceList<OccupationViewModel>(*this, disposeBag, incomeDetailViewModel->activity, incomeDetailViewModel->occupationList(API), [this](std::optional<std::vector<OccupationViewModel>> rows) {
        occupationViewModels = std::move(rows);
        bindPickerRows(occupationField, occupationViewModels.value_or(std::vector<OccupationViewModel> {}),
            [](OccupationViewModel const& row) { return row.occupationModel.occupationDescription.value_or(""); },
            [this](OccupationViewModel const& row) {
                // A row may lack its code or description; each is then stored as empty text.
                incomeDetailViewModel->setOccupationCode(row.occupationModel.occupationCode.value_or(""));
                incomeDetailViewModel->setOccupation(row.occupationModel.occupationDescription.value_or(""));
            });
    });
}

void IncomeDetailsViewController::annualIncomeSlabList()
{
    loadReferenceList<IncomeSlabViewModel>(*this, disposeBag, incomeDetailViewModel->activity, incomeDetailViewModel->annualIncomeSlabList(API), [this](std::optional<std::vector<IncomeSlabViewModel>> rows) {
        incomeSlabViewModels = std::move(rows);
        bindPickerRows(grossAnnualIncomeField, incomeSlabViewModels.value_or(std::vector<IncomeSlabViewModel> {}),
            [](IncomeSlabViewModel const& row) { return row.incomeSlabModel.incomeDescription.value_or(""); },
            [this](IncomeSlabViewModel const& row) {
                // A slab without a code is stored with code 0.
                incomeDetailViewModel->setAnnualIncomeCode(row.incomeSlabModel.incomeCode.value_or(0));
                incomeDetailViewModel->setAnnualIncome(row.incomeSlabModel.incomeDescription.value_or(""));
            });
    });
}

void IncomeDetailsViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    // Fields are told apart by address. A list that is still absent, for example after a failed
    // load, is requested again here.
    if (&textField == grossAnnualIncomeField) {
        if (!incomeSlabViewModels)
            annualIncomeSlabList();
    } else if (&textField == taxStatusField) {
        if (!taxStatusViewModels)
            taxStatusList();
    } else if (&textField == occupationField) {
        if (!occupationViewModels)
            occupationList();
    } else if (&textField != netWorthField) {
        // This page is the delegate of five fields; with the three lists and the net worth ruled
        // out, the date field is left.
        dobDidBeginEditing();
    }
}

void IncomeDetailsViewController::dobDidBeginEditing()
{
    datePicker->datePickerMode = ui::DatePickerMode::Date;
    // The limits are worked out at each focus, so they follow the current day. On 15 June 2024 the
    // picker would run from 15 June 2023 to that moment.
    auto today = dispatch::MainQueue::main().now();
    datePicker->setMinimumDate(DateUtils::dateBySubstarctingYear(1, today));
    datePicker->setMaximumDate(today);
    // Text that does not parse as a date leaves the picker where it was.
    if (auto date = DateUtils().convertStringToDate(netWorthDateField->text()))
        datePicker->setDate(*date, false);
}

void IncomeDetailsViewController::textFieldDidEndEditing(ui::TextField& textField)
{
    auto& viewModel = *incomeDetailViewModel;
    if (&textField == netWorthDateField) {
        // Without a choice on the wheel nothing is stored, so merely passing through the field
        // neither sets a date nor clears the slab.
        if (!textField.isWheelChosen())
            return;
        viewModel.setNetWorthDate(IncomeDetailViewModel::dateToString(datePicker->date()));
        // The date belongs to a net worth, so choosing one drops the slab.
        viewModel.setAnnualIncome("");
    } else if (&textField == netWorthField) {
        viewModel.setNetWorth(textField.text());
        // Typing 500000 with a slab chosen and no date clears the slab and dates the net worth
        // today; a date already set is kept. An emptied field leaves the slab and the date alone.
        if (!textField.text().empty()) {
            viewModel.setAnnualIncome("");
            if (viewModel.netWorthDate().empty())
                viewModel.setNetWorthDate(IncomeDetailViewModel::dateToString(dispatch::MainQueue::main().now()));
        }
        // Comes after `setNetWorth`, because the warning depends on whether the view model refused
        // that value.
        showNetWorthWarning();
    } else if (&textField == grossAnnualIncomeField) {
        if (!textField.isWheelChosen())
            return;
        // The net worth is cleared before the row is applied, since `updateSubViews` shows a slab
        // only while the net worth is empty.
        viewModel.setNetWorth("");
        viewModel.setNetWorthDate("");
        showNetWorthWarning();
        applyChosenRow(textField);
    } else {
        applyChosenRow(textField);
    }
}

// Also called when a slab replaces the net worth, so that a warning about earlier text does not
// stay under the field.
void IncomeDetailsViewController::showNetWorthWarning()
{
    // The model holds a net worth only as a whole number; the field says why one was refused.
    netWorthField->showWarningLabelWithString(
        incomeDetailViewModel->isNetWorthRefused() ? store::localizedString("Only numbers are allowed") : "");
}

void IncomeDetailsViewController::updateSubViews()
{
    auto const& viewModel = *incomeDetailViewModel;
    taxStatusField->setText(viewModel.taxStatus());
    occupationField->setText(viewModel.occupation());
    // Both fields are blanked and then one is filled. If the model holds a net worth of 500000 and
    // a slab, only the net worth shows; the slab shows when the net worth is empty.
    netWorthField->setText("");
    grossAnnualIncomeField->setText("");
    netWorthDateField->setText(viewModel.netWorthDate());
    // Never a slab and a net worth together.
    if (!viewModel.netWorth().empty()) {
        netWorthField->setText(viewModel.netWorth());
    } else if (grossAnnualIncomeField) {
        grossAnnualIncomeField->setText(viewModel.annualIncome());
    }
}

void IncomeDetailsViewController::prepare(CreateFolioModel const& request)
{
    // A later call keeps the existing view model, so entries not yet collected are not lost.
    if (!incomeDetailViewModel)
        incomeDetailViewModel = std::make_shared<IncomeDetailViewModel>(request.incomeDetailsModel);
}

void IncomeDetailsViewController::collect(CreateFolioModel& request)
{
    // Without a view model the folio's income part is emptied, even if the request had one.
    request.incomeDetailsModel = incomeDetailViewModel ? std::optional(incomeDetailViewModel->incomeDetailsModel) : std::nullopt;
}

rx::Observable<bool> IncomeDetailsViewController::validity()
{
    // Starts as false, so the wizard sees the page as not valid until `viewWillAppear` reports the
    // real state.
    return validity_.asObservable();
}

void IncomeDetailsViewController::tellValidity(bool valid)
{
    validity_.setValue(valid);
}

}
