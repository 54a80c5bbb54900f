#include "app/Modules/InitiateTransaction/InstantRedeem/View/InstantRedeemSourceSchemeViewController.h"

#include "app/CustomViews/BlueContentLabel.h"
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/InitiateTransaction/Common/View/InputToolbar.h"
#include "app/Modules/InitiateTransaction/Common/View/NextValidationProtocol.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/DataController/InstantRedemptionDataController.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/Model/InstantRedeemModel.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/json/Dict.h"
#include "platform/rx/Error.h"
#include "platform/services/ProgressHUD.h"
#include "platform/ui/Label.h"
#include "platform/ui/StackView.h"
#include "platform/ui/Toolbar.h"

namespace plenwick {

namespace {

std::shared_ptr<InstantRedeemSourceSchemeViewController> pageOf(std::weak_ptr<ui::ViewController> const& weak)
{
    return std::dynamic_pointer_cast<InstantRedeemSourceSchemeViewController>(weak.lock());
}

}

InstantRedeemSourceSchemeViewController::InstantRedeemSourceSchemeViewController()
    : pickerView(std::make_shared<CustomPickerView>())
    , API(std::make_shared<InstantRedemptionDataController>())
{
}

InstantRedeemSourceSchemeViewController::~InstantRedeemSourceSchemeViewController() = default;

void InstantRedeemSourceSchemeViewController::initViewModel(std::optional<InstantRedeemSourceSchemeModel> modelObj)
{
    if (!viewModel)
        viewModel = std::make_shared<InstantRedeemSourceSchemeViewModel>(std::move(modelObj));
}

void InstantRedeemSourceSchemeViewController::prepare(InstantRedeemModel const& request)
{
    transactionType = TransactType::instantRedeem;
    initViewModel(request.sourceSchemeModel);
}

void InstantRedeemSourceSchemeViewController::collect(InstantRedeemModel& request)
{
    request.sourceSchemeModel = viewModel ? std::optional(viewModel->sourceSchemeModel) : std::nullopt;
}

rx::Observable<bool> InstantRedeemSourceSchemeViewController::validity()
{
    return validity_.asObservable();
}

std::vector<BankViewModel> InstantRedeemSourceSchemeViewController::bankRows() const
{
    if (!viewModel || !viewModel->schemeAndBankListViewModel)
        return {};
    return viewModel->schemeAndBankListViewModel->bankViewModels();
}

void InstantRedeemSourceSchemeViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    initViewModel(std::nullopt); // a container that gave none starts the page empty
    setUpView();
}

void InstantRedeemSourceSchemeViewController::setUpView()
{
    setupFolioPicker();
    schemeTextField->inputAccessoryView = inputToolbar({ { "Cancel", [this] { schemeCancelTapped(); } },
        { "Done", [this] { schemeDoneTapped(); } } });
    folioTextField->inputAccessoryView = inputToolbar({ { "Cancel", [this] { folioCancelTapped(); } },
        { "Done", [this] { folioDoneTapped(); } } });
    folioTextField->setText(viewModel->folioNumber.value());
    dataBinding();
    availableAmountLabel->setText(viewModel->maxAmount.value());
    if (!viewModel->isFolioNumberAvailable())
        fetchFolioList();
    fetchSchemeAndBankList();
}

void InstantRedeemSourceSchemeViewController::setupFolioPicker()
{
    auto self = std::dynamic_pointer_cast<InstantRedeemSourceSchemeViewController>(shared_from_this());
    attachCustomPicker(pickerView, self, self, { folioTextField, schemeTextField });
}

void InstantRedeemSourceSchemeViewController::dataBinding()
{
    viewModel->bind();
    viewModel->schemeName.asObservable()
        .subscribe([this](std::string const& name) {
            schemeTextField->setText(name);
            schemeNameLabel->setText(name);
        })
        .disposed(disposeBag);
    viewModel->folioNumber.asObservable()
        .subscribe([this](std::string const& folio) {
            schemeTextField->setEnabled(!folio.empty());
            folioTextField->setText(folio);
        })
        .disposed(disposeBag);
    viewModel->allFieldValid
        ->subscribe([this](bool valid) {
            isValid = valid;
            setValuesHidden(!valid);
            validity_.setValue(isValid);
            if (auto container = delegate.lock())
                container->nextButtonEnable(isValid);
        })
        .disposed(disposeBag);
    viewModel->showValues->subscribe([this](bool show) { setValuesHidden(!show); }).disposed(disposeBag);
}

void InstantRedeemSourceSchemeViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    validity_.setValue(isValid);
    if (auto container = delegate.lock())
        container->nextButtonEnable(isValid);
    folioTextField->resignFirstResponder();
    schemeTextField->resignFirstResponder();
}

void InstantRedeemSourceSchemeViewController::setValuesHidden(bool hidden)
{
    schemeValueStcakView->setHidden(hidden);
}

void InstantRedeemSourceSchemeViewController::fetchFolioList()
{
    services::ProgressHUD::show();
    folioTextField->resignFirstResponder();
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    viewModel->folioList(API)
        .subscribe(
            [weak](FolioRowsReply const& reply) {
                services::ProgressHUD::flash(0);
                auto self = pageOf(weak);
                if (!self)
                    return;
                if (!reply.success) {
                    self->showToastMessage(reply.message);
                    return;
                }
                if (!reply.payload)
                    return;
                self->folioViewModels = *reply.payload;
                self->pickerType = InstantPickerType::folio;
                self->pickerView->reloadAllComponents();
                if (self->folioViewModels.empty()) {
                    self->showToastMessage("No folio found");
                } else {
                    dispatch::MainQueue::main().asyncAfter(0.4, [weak] {
                        auto page = pageOf(weak);
                        if (page)
                            page->folioTextField->becomeFirstResponder();
                    });
                }
                self->folioSelection();
            },
            [weak](std::exception_ptr const& error) {
                services::ProgressHUD::flash(0);
                if (auto self = pageOf(weak))
                    self->showToastMessage(rx::localizedDescription(error));
            },
            [] { services::ProgressHUD::flash(0); })
        .disposed(disposeBag);
}

void InstantRedeemSourceSchemeViewController::folioSelection()
{
    int row = pickerView->selectedRow(0);
    if (row < 0 || static_cast<size_t>(row) >= folioViewModels.size())
        return;
    auto const& folio = folioViewModels[static_cast<size_t>(row)].folioModel;
    if (folio.activeFlag == false)
        return; // an inactive folio takes no transaction
    viewModel->setFolioModel(folio);
    didSelectFolio(folio);
}

void InstantRedeemSourceSchemeViewController::didSelectFolio(FolioModel const&)
{
    viewModel->resetSchemeAndBankListModel();
    viewModel->updateSourceSchemeModel(SchemeModel::fromDict(Dict::object()));
    setValuesHidden(true);
    isValid = false;
}

void InstantRedeemSourceSchemeViewController::fetchSchemeAndBankList()
{
    if (!viewModel->isFolioNumberAvailable())
        return; // nothing to ask for, and nothing to say
    services::ProgressHUD::show();
    folioTextField->resignFirstResponder();
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    auto asked = viewModel->folioNumber.value();
    viewModel->fetchSchemeAndBankListForInstantRedeem(API)
        .subscribe(
            [weak, asked](SchemeAndBankListRowsReply const& reply) {
                services::ProgressHUD::flash(0);
                auto self = pageOf(weak);
                if (!self)
                    return;
                if (!reply.success) {
                    self->showToastMessage(reply.message);
                    return;
                }
                if (self->viewModel->folioNumber.value() != asked)
                    return; // another folio was chosen meanwhile: its own list decides
                self->updateSchemeData(reply.payload);
            },
            [weak](std::exception_ptr const& error) {
                services::ProgressHUD::flash(0);
                if (auto self = pageOf(weak))
                    self->showToastMessage(rx::localizedDescription(error));
            },
            [] { services::ProgressHUD::flash(0); })
        .disposed(disposeBag);
}

void InstantRedeemSourceSchemeViewController::updateSchemeData(std::optional<SchemeAndBankListViewModel> const& schemeAndBankData)
{
    viewModel->schemeAndBankListViewModel = schemeAndBankData;
    viewModel->schemeNameForSavedTransaction();
    if (viewModel->isSchemeCodeAvailable()) {
        availableAmountLabel->setText(viewModel->maxAmount.value());
        return;
    }
    reloadPicker();
}

void InstantRedeemSourceSchemeViewController::reloadPicker()
{
    pickerType = InstantPickerType::scheme;
    if (viewModel->isSchemeList())
        schemeTextField->becomeFirstResponder();
    pickerView->reloadAllComponents();
}

void InstantRedeemSourceSchemeViewController::listButtonTapped()
{
    pickerType = InstantPickerType::scheme;
    if (viewModel->isSchemeList())
        reloadPicker();
    else
        fetchSchemeAndBankList();
}

void InstantRedeemSourceSchemeViewController::schemeDoneTapped()
{
    view()->endEditing(true);
    int row = pickerView->selectedRow(0);
    viewModel->updateSchemeData(row);
    availableAmountLabel->setText(viewModel->maxAmount.value());
}

void InstantRedeemSourceSchemeViewController::schemeCancelTapped()
{
    view()->endEditing(true);
}

void InstantRedeemSourceSchemeViewController::folioDoneTapped()
{
    view()->endEditing(true);
    folioSelection();
}

void InstantRedeemSourceSchemeViewController::folioCancelTapped()
{
    view()->endEditing(true);
}

void InstantRedeemSourceSchemeViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    if (&textField == folioTextField) {
        pickerType = InstantPickerType::folio;
        if (!folioViewModels.empty()) {
            pickerView->reloadAllComponents();
            return;
        }
        folioTextField->resignFirstResponder();
        fetchFolioList();
        return;
    }
    if (&textField == schemeTextField) {
        pickerType = InstantPickerType::scheme;
        if (viewModel->isSchemeList()) {
            pickerView->reloadAllComponents();
            return;
        }
        schemeTextField->resignFirstResponder();
        fetchSchemeAndBankList();
    }
}

int InstantRedeemSourceSchemeViewController::numberOfRowsInComponent()
{
    if (pickerType == InstantPickerType::folio)
        return static_cast<int>(folioViewModels.size());
    return viewModel ? viewModel->schemeListCount() : 0;
}

std::string InstantRedeemSourceSchemeViewController::titleForRow(int row)
{
    if (pickerType == InstantPickerType::folio) {
        if (row < 0 || static_cast<size_t>(row) >= folioViewModels.size())
            return "";
        return folioViewModels[static_cast<size_t>(row)].folioModel.folioNumber.value_or("");
    }
    return viewModel ? viewModel->schemeNameOfSelectedRow(row) : "";
}

double InstantRedeemSourceSchemeViewController::rowHeightForComponent()
{
    return pickerType == InstantPickerType::folio ? 30 : 50;
}

}
