/*
 * Lets the investor choose the payout bank from a picker for a redemption, an SWP or an instant
 * redemption. prepare makes or updates the view model, viewWillAppear validates the bank and
 * reacts to a change of scheme, pickerViewDone stores the choice, and collect writes it into the
 * request. Redemption and SWP fetch their banks through bankList, while an instant redemption
 * takes its rows from instantBankRows during prepare. The rows in bankViewModels feed the picker,
 * and validity_ passes the view model's verdict on to the wizard.
 */
#include "app/Modules/InitiateTransaction/Redemption/View/SelectBankViewController.h"

#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/Helper/EditingMoment.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/DataController/TransactionDataController.h"
#include "app/Modules/InitiateTransaction/Common/View/InputToolbar.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/Model/InstantRedeemModel.h"
#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemModel.h"
#include "app/Modules/InitiateTransaction/SWP/Model/SWPRequestModel.h"
#include "platform/rx/Error.h"
#include "platform/services/KeyboardManager.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/StackView.h"
#include "platform/ui/Toolbar.h"

#include <algorithm>

namespace plenwick {

SelectBankViewController::SelectBankViewController()
    : pickerView(std::make_shared<CustomPickerView>())
    , API(std::make_shared<TransactionDataController>())
{
}

SelectBankViewController::~SelectBankViewController() = default;

void SelectBankViewController::initViewModel(std::optional<BankModel> bankModel)
{
    viewModel = SelectBankViewModel(std::move(bankModel));
}

void SelectBankViewController::prepare(RedeemModel const& request)
{
    // The request's bank is read just once, when the view model is made; after that the choice
    // held by the page counts.
    if (!viewModel)
        viewModel = SelectBankViewModel(request.bankModel);
    viewModel->prepare(request.sourceSchemeModel);
}

void SelectBankViewController::collect(RedeemModel& request)
{
    request.bankModel = viewModel ? std::optional(viewModel->bankModel) : std::nullopt;
}

void SelectBankViewController::prepare(SWPRequestModel const& request)
{
    if (!viewModel)
        viewModel = SelectBankViewModel(request.bankModel);
    auto& model = *viewModel;
    auto const& source = request.sourceSchemeModel;
    auto code = source ? source->schemeCode : std::nullopt;
    auto folio = source ? source->folioNumber : std::nullopt;
    // A change is a first code, another code or another folio: going from code A, folio 1 to code
    // A, folio 2 sets the flag, while the same pair again clears it. A source without a code
    // leaves the flag as it was, but the stored code is emptied below, so the next code counts as
    // a change.
    if (code)
        model.isSchemeValueChanged = !model.schemeCode || *model.schemeCode != *code || model.folioNumber != folio;
    // Stored after the comparison, which needs the previous pair.
    model.schemeCode = code;
    model.folioNumber = folio;
}

void SelectBankViewController::collect(SWPRequestModel& request)
{
    request.bankModel = viewModel ? std::optional(viewModel->bankModel) : std::nullopt;
}

void SelectBankViewController::prepare(InstantRedeemModel const& request)
{
    isFromInstantRedeem = true;
    auto rows = instantBankRows ? instantBankRows() : std::vector<BankViewModel> {};
    // Another folio brings other banks: a choice that is not among them is no choice.
    auto matching = [&rows](std::optional<BankModel> const& bank) -> std::optional<BankModel> {
        // With rows for banks A and B, a saved bank C finds no match and becomes an empty
        // BankModel. A bank without a name, or no bank at all, is passed through unchanged.
        if (bank && bank->bankName)
            return SelectBankViewModel::matchingBank(*bank, rows).value_or(BankModel {});
        return bank;
    };
    // The dereference below relies on the name test before it: for a bank with a name, matching
    // returns a value, if only an empty BankModel.
    if (!viewModel)
        viewModel = SelectBankViewModel(matching(request.bankModel));
    else if (viewModel->bankModel.bankName)
        viewModel->bankModel = *matching(viewModel->bankModel);
    // The rows are moved away last, because matching refers to them until here.
    setBankViewModels(std::move(rows));
}

void SelectBankViewController::collect(InstantRedeemModel& request)
{
    request.bankModel = viewModel ? std::optional(viewModel->bankModel) : std::nullopt;
}

rx::Observable<bool> SelectBankViewController::validity()
{
    return validity_.asObservable();
}

void SelectBankViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    overlayWhileBusy(activity).disposed(disposeBag);
    setupPicker();
    // The details stay hidden until bankDetailView has a bank to show.
    bankDetailStackView->setHidden(true);
    bankWarningLabel->setTextColor(ui::Color::rgb255(255, 59, 48)); // the system red
    // Why the bank cannot take the payout: it shows whole once the keyboard goes.
    services::KeyboardManager::shared().nameRule(*bankWarningLabel, [weak = weakSelfAs<SelectBankViewController>()] {
        auto page = weak.lock();
        return page && !page->validity_.value();
    });
    bankTextField->inputAccessoryView = inputToolbar({ { "Cancel", [this] { pickerViewCancel(); } },
        { "Done", [this] { pickerViewDone(); } } });
    dataBinding();
}

void SelectBankViewController::setupPicker()
{
    // The picker is its own data source and delegate, and this page, as its custom delegate,
    // supplies the row count and titles. Set as the field's inputView, it comes up in place of the
    // keyboard.
    auto self = selfAs<SelectBankViewController>();
    bankTextField->delegate = self;
    pickerView->customPickerViewDelegate = self;
    pickerView->dataSource = pickerView;
    pickerView->delegate = pickerView;
    bankTextField->inputView = pickerView;
}

void SelectBankViewController::dataBinding()
{
    // Without a view model at load nothing is bound and validity_ would miss the results of later
    // checks, so prepare or initViewModel has to run before the view loads.
    if (!viewModel)
        return;
    viewModel->isValid.asObservable()
        .subscribe([this](bool valid) {
            validity_.setValue(valid);
        })
        .disposed(disposeBag);
    viewModel->bankEligibleForTransact.asObservable()
        .subscribe([this](std::pair<bool, std::string> const& eligibility) {
            // The first part of the pair says whether the bank is eligible and so hides the
            // warning; the second is the text to show.
            warningStackView->setHidden(eligibility.first);
            bankWarningLabel->setText(eligibility.second);
        })
        .disposed(disposeBag);
}

void SelectBankViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    if (!viewModel)
        return;
    viewModel->validateBank(isFromInstantRedeem);
    // The rows were already set in prepare, so this branch returns without asking for a list. A
    // bank with a name is shown unless it is marked "N"; a missing mark counts as eligible.
    if (isFromInstantRedeem) {
        // What `validateBank` just decided; read from the record, since a Boolean variable's
        // value() hands back a reference into the packed storage of its buffer.
        if (viewModel->bankModel.bankName && viewModel->bankModel.bankEligible.value_or("") != "N")
            bankDetailView(viewModel->bankModel);
        return;
    }
    if (viewModel->isSchemeValueChanged) {
        // The flag is cleared first, so the next appearance does not discard the bank again. The
        // old bank is emptied before the second validation, which therefore judges the empty
        // choice and not a bank of the former scheme. The list for the new scheme is requested
        // last, after the texts have been cleared.
        viewModel->isSchemeValueChanged = false;
        viewModel->bankModel = BankModel {};
        viewModel->validateBank(isFromInstantRedeem);
        resetBankUI();
        bankList();
    }
}

void SelectBankViewController::bankList()
{
    if (!viewModel)
        return;
    auto weak = weakSelfAs<SelectBankViewController>();
    auto page = [weak] { return weak.lock(); };
    // Made before the request goes out and copied into the reply handler, which uses it to raise
    // the field.
    EditingMoment asked;
    trackRequest(viewModel->bankList(API), activity)
        .subscribe(
            [page, asked](BankRowsReply const& reply) {
                auto self = page();
                if (!self || !reply.success || !reply.payload)
                    return;
                self->setBankViewModels(*reply.payload);
                // Only rows open the picker: a focus with none would ask again, and a folio
                // without payout banks would ask without end.
                if (!self->bankViewModels.empty())
                    asked.raise(self->bankTextField);
            },
            [page](std::exception_ptr const& error) {
                if (auto self = page())
                    self->showToastMessage(rx::localizedDescription(error));
            })
        .disposed(disposeBag);
}

void SelectBankViewController::setBankViewModels(std::vector<BankViewModel> rows)
{
    // The picker takes its count and titles from bankViewModels, so it must be reloaded whenever
    // the rows are replaced.
    bankViewModels = std::move(rows);
    pickerView->reloadAllComponents();
}

void SelectBankViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    if (&textField != bankTextField)
        return;
    // With no rows there is nothing to pick, so the field gives up the focus and the list is
    // requested. A reply with rows raises the field again, and this test then lets it keep the
    // focus. An instant redemption does not ask here, as its rows come from prepare.
    if (bankViewModels.empty() && !isFromInstantRedeem) {
        bankTextField->resignFirstResponder();
        bankList();
    }
}

void SelectBankViewController::pickerViewDone()
{
    view()->endEditing(true);
    // Done on an empty picker just ends editing and leaves the current choice as it is.
    if (bankViewModels.empty())
        return;
    int row = pickerView->selectedRow(0);
    // A selection outside the rows falls back to the first: with three banks, rows 0 to 2 are
    // taken as they are, while -1 or 3 becomes 0.
    if (row < 0 || row >= static_cast<int>(bankViewModels.size()))
        row = 0;
    auto const& bank = bankViewModels[static_cast<size_t>(row)].bankModel;
    bankDetailView(bank);
    if (viewModel) {
        // Stored before validating, because validateBank is passed just the flag and has to find
        // the bank in the view model.
        viewModel->bankModel = bank;
        viewModel->validateBank(isFromInstantRedeem);
    }
}

void SelectBankViewController::pickerViewCancel()
{
    view()->endEditing(true);
}

void SelectBankViewController::bankDetailView(BankModel const& bankVM)
{
    bankDetailsView->setHidden(false);
    bankTextField->setText(bankVM.bankName.value_or(""));
    bankNameLabel->setText(bankVM.bankName.value_or(""));
    accNumberLabel->setText(bankVM.bankAcNo.value_or(""));
    ifscCodeLabel->setText(bankVM.ifscCode.value_or(""));
    // The review shows the payout description in its payout row; the page shows the same.
    payoutLabel->setText(bankVM.payoutDescription.value_or(""));
    bankDetailStackView->setHidden(false);
    // Hidden before the fitting below, so the payout row does not count towards the height.
    if (isFromInstantRedeem)
        payoutStackView->setHidden(true);
    // Comes last because the height is measured from the texts and from which rows are visible.
    fitBankDetails();
}

void SelectBankViewController::fitBankDetails()
{
    // The rows take their texts' heights only when laid out again.
    for (auto* row : bankDetailStackView->arrangedSubviews())
        row->setNeedsLayout();
    bankDetailStackView->setNeedsLayout();
    auto rows = bankDetailStackView->frame();
    // As high as the rows that show: no row takes what is left over, so none stands apart.
    double height = bankDetailStackView->intrinsicContentSize().height;
    bankDetailStackView->setFrame({ rows.minX(), rows.minY(), rows.width(), height });
    auto warning = warningStackView->frame();
    // The warning goes one spacing below the rows: with rows at 40, a height of 120 and a spacing
    // of 8 it starts at 168. If it is 30 high, the details view must reach 198; the maximum below
    // lets that view grow to this but does not shrink it when a shorter bank follows.
    double warningTop = rows.minY() + height + bankDetailStackView->spacing();
    warningStackView->setFrame({ warning.minX(), warningTop, warning.width(), warning.height() });
    auto details = bankDetailsView->frame();
    bankDetailsView->setFrame({ details.minX(), details.minY(), details.width(), std::max(details.height(), warningTop + warning.height()) });
}

void SelectBankViewController::resetBankUI()
{
    // The casts give the outlets' different label types one common pointer type, which the list
    // needs; labels that are not connected are skipped.
    for (ui::Label* label : { static_cast<ui::Label*>(bankNameLabel), static_cast<ui::Label*>(accNumberLabel),
             static_cast<ui::Label*>(ifscCodeLabel), static_cast<ui::Label*>(payoutLabel) }) {
        if (label)
            label->setText("");
    }
    bankTextField->setText("");
    bankDetailStackView->setHidden(true);
}

int SelectBankViewController::numberOfRowsInComponent()
{
    return static_cast<int>(bankViewModels.size());
}

std::string SelectBankViewController::titleForRow(int row)
{
    // An index outside the current rows gives an empty title instead of reading past the vector,
    // as does a bank without a name.
    if (row < 0 || row >= static_cast<int>(bankViewModels.size()))
        return "";
    return bankViewModels[static_cast<size_t>(row)].bankModel.bankName.value_or("");
}

}
