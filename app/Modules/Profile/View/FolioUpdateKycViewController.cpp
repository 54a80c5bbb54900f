#include "app/Modules/Profile/View/FolioUpdateKycViewController.h"

#include "app/CustomViews/BalckTextButton.h"
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/DateUtils.h"
#include "app/Helper/Extension/DateFormatter.h"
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

KYCUpdate::~KYCUpdate() = default;

namespace {

dispatch::Time now()
{
    return dispatch::MainQueue::main().now();
}

/// The entry at `row`, when the row is one of the list's.
template<class Row>
Row const* rowOf(std::optional<std::vector<Row>> const& list, int row)
{
    if (!list || row < 0 || static_cast<size_t>(row) >= list->size())
        return nullptr;
    return &(*list)[static_cast<size_t>(row)];
}

}

FolioUpdateKycViewController::FolioUpdateKycViewController()
    : pickerView(std::make_shared<CustomPickerView>())
    , datePicker(std::make_shared<ui::DatePicker>())
    , folioUpdateKycViewModel(std::make_shared<FolioUpdateKycViewModel>())
{
}

FolioUpdateKycViewController::~FolioUpdateKycViewController() = default;

void FolioUpdateKycViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    auto self = std::dynamic_pointer_cast<FolioUpdateKycViewController>(shared_from_this());
    pickerView->customPickerViewDelegate = self;
    pickerView->dataSource = pickerView;
    pickerView->delegate = pickerView;
    occupationField->inputView = pickerView;
    grossAnnualIncomeField->inputView = pickerView;
    netWorthDateField->inputView = datePicker;
    for (auto* field : { netWorthDateField.get(), netWorthField.get(), grossAnnualIncomeField.get(), occupationField.get() })
        field->delegate = self;
    occupationList();
    annualIncomeSlabList();
    completeFatcaDetails();
}

void FolioUpdateKycViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    updateSubViews();
    std::weak_ptr<FolioUpdateKycViewController> weak = std::dynamic_pointer_cast<FolioUpdateKycViewController>(shared_from_this());
    folioUpdateKycViewModel->valueChanged = [weak] {
        if (auto self = weak.lock())
            self->updateSubViews();
    };
}

void FolioUpdateKycViewController::updateSubViews()
{
    auto const& viewModel = *folioUpdateKycViewModel;
    occupationField->setText(viewModel.occupation());
    grossAnnualIncomeField->setText(viewModel.annualIncome());
    netWorthDateField->setText(viewModel.netWorthDate());
    netWorthField->setText(viewModel.netWorth());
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
    loadReferenceList<OccupationViewModel>(*this, disposeBag,
        folioUpdateKycViewModel->occupationList(std::make_shared<CreateFolioDataController>()),
        [this](std::optional<std::vector<OccupationViewModel>> rows) {
            occupationViewModels = std::move(rows);
            if (occupationField->isFirstResponder())
                pickerView->reloadAllComponents();
        });
}

void FolioUpdateKycViewController::annualIncomeSlabList()
{
    loadReferenceList<IncomeSlabViewModel>(*this, disposeBag,
        folioUpdateKycViewModel->annualIncomeSlabList(std::make_shared<CreateFolioDataController>()),
        [this](std::optional<std::vector<IncomeSlabViewModel>> rows) {
            incomeSlabViewModels = std::move(rows);
            if (grossAnnualIncomeField->isFirstResponder())
                pickerView->reloadAllComponents();
        });
}

void FolioUpdateKycViewController::completeFatcaDetails()
{
    // The view model's changes redraw the form; only a refusal needs words here.
    requestWithOverlay<CompleteFatcaReply>(*this, disposeBag,
        folioUpdateKycViewModel->completeFatcaDetails(std::make_shared<ProfileDataController>(), folioNumber),
        [this](CompleteFatcaReply const& reply) {
            if (!reply.success)
                showToastMessage(reply.message);
        });
}

void FolioUpdateKycViewController::saveAction()
{
    requestWithOverlay<StatusReply>(*this, disposeBag,
        folioUpdateKycViewModel->updateKYC(std::make_shared<ProfileDataController>(), folioNumber),
        [this](StatusReply const& reply) {
            if (!reply.success) {
                showToastMessage(reply.message);
                return;
            }
            if (auto opener = kycDelegate.lock())
                opener->kycUpdatedSuccessfully();
            if (auto* navigation = navigationController())
                navigation->popViewController(true);
        });
}

void FolioUpdateKycViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    if (&textField == netWorthField) {
        pickerType = PickerType::none;
    } else if (&textField == grossAnnualIncomeField) {
        pickerType = PickerType::grossAnnualIncome;
        pickerView->reloadAllComponents();
        if (!incomeSlabViewModels)
            annualIncomeSlabList();
    } else if (&textField == occupationField) {
        pickerType = PickerType::occupation;
        pickerView->reloadAllComponents();
        if (!occupationViewModels)
            occupationList();
    } else if (&textField == netWorthDateField) {
        pickerType = PickerType::dateOfBirth;
        dobDidBeginEditing();
    }
}

void FolioUpdateKycViewController::dobDidBeginEditing()
{
    datePicker->datePickerMode = ui::DatePickerMode::Date;
    datePicker->setMinimumDate(DateUtils::dateBySubstarctingYear(1, now()));
    auto text = netWorthDateField->text();
    if (text.empty()) {
        datePicker->setMaximumDate(now());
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
        viewModel.setNetWorthDate(viewModel.dateToString(datePicker->date()));
        viewModel.setAnnualIncome("");
    } else if (&textField == netWorthField) {
        auto text = textField.text();
        viewModel.setNetWorth(text);
        if (!text.empty())
            viewModel.setAnnualIncome("");
    } else {
        applyPickerRow();
        if (&textField == grossAnnualIncomeField) {
            viewModel.setNetWorth("");
            viewModel.setNetWorthDate("");
        }
    }
}

void FolioUpdateKycViewController::applyPickerRow()
{
    int row = pickerView->selectedRow(0);
    auto& viewModel = *folioUpdateKycViewModel;
    if (pickerType == PickerType::occupation) {
        if (auto const* picked = rowOf(occupationViewModels, row)) {
            auto const& occupation = picked->occupationModel;
            viewModel.updateModel([&occupation](CompleteFatcaModel& model) {
                model.occupationCode = occupation.occupationCode.value_or("");
            });
            viewModel.setOccupation(occupation.occupationDescription.value_or(""));
        }
    } else if (pickerType == PickerType::grossAnnualIncome) {
        if (auto const* picked = rowOf(incomeSlabViewModels, row)) {
            auto const& slab = picked->incomeSlabModel;
            viewModel.updateModel([&slab](CompleteFatcaModel& model) {
                model.annualIncomeSlab = std::to_string(slab.incomeCode.value_or(0));
            });
            viewModel.setAnnualIncome(slab.incomeDescription.value_or(""));
        }
    }
}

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

void FolioUpdateKycViewController::backTapped()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

int FolioUpdateKycViewController::numberOfRowsInComponent()
{
    if (pickerType == PickerType::occupation)
        return occupationViewModels ? static_cast<int>(occupationViewModels->size()) : 0;
    if (pickerType == PickerType::grossAnnualIncome)
        return incomeSlabViewModels ? static_cast<int>(incomeSlabViewModels->size()) : 0;
    return 0;
}

std::string FolioUpdateKycViewController::titleForRow(int row)
{
    if (pickerType == PickerType::occupation) {
        auto const* entry = rowOf(occupationViewModels, row);
        return entry ? entry->occupationModel.occupationDescription.value_or("") : "";
    }
    if (pickerType == PickerType::grossAnnualIncome) {
        auto const* entry = rowOf(incomeSlabViewModels, row);
        return entry ? entry->incomeSlabModel.incomeDescription.value_or("") : "";
    }
    return "";
}

}
