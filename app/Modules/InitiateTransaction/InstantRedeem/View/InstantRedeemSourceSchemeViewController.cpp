/*
 * Lets the investor pick a folio and then one of its schemes, and shows how much can be redeemed
 * at once. The view model holds the choice, and its streams write the fields, show or hide the
 * amount and feed `validity_`. Choosing a folio clears the scheme and its list; the new list is
 * fetched when the investor turns to the scheme field or taps the list button. Replies are taken
 * only while the page lives, and a scheme list only while its folio is still the chosen one.
 */
#include "app/Modules/InitiateTransaction/InstantRedeem/View/InstantRedeemSourceSchemeViewController.h"

#include "app/CustomViews/BlueContentLabel.h"
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/View/InputToolbar.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/DataController/InstantRedemptionDataController.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/Model/InstantRedeemModel.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/json/Dict.h"
#include "platform/rx/Error.h"
#include "platform/ui/Label.h"
#include "platform/ui/StackView.h"
#include "platform/ui/Toolbar.h"

#include <numeric>

namespace plenwick {

InstantRedeemSourceSchemeViewController::InstantRedeemSourceSchemeViewController()
    : API(std::make_shared<InstantRedemptionDataController>())
{
}

InstantRedeemSourceSchemeViewController::~InstantRedeemSourceSchemeViewController() = default;

void InstantRedeemSourceSchemeViewController::initViewModel(std::optional<InstantRedeemSourceSchemeModel> modelObj)
{
    // The first model wins. Later calls, from another `prepare` or from `viewDidLoad` with none,
    // leave the investor's choice and the bindings to it alone.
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
    // The whole source part is replaced, so the folio, scheme and maximum in the request come from
    // the same choice.
    request.sourceSchemeModel = viewModel ? std::optional(viewModel->sourceSchemeModel) : std::nullopt;
}

rx::Observable<bool> InstantRedeemSourceSchemeViewController::validity()
{
    return validity_.asObservable();
}

std::vector<BankViewModel> InstantRedeemSourceSchemeViewController::bankRows() const
{
    // The banks arrive in the same reply as the schemes, so there are no rows before one has been
    // taken.
    if (!viewModel || !viewModel->schemeAndBankListViewModel)
        return {};
    return viewModel->schemeAndBankListViewModel->bankViewModels();
}

void InstantRedeemSourceSchemeViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    initViewModel(std::nullopt); // a container that gave none starts the page empty
    overlayWhileBusy(viewModel->activity).disposed(disposeBag);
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
    // The maximum has no subscription on this page: the label is written by hand here, in
    // `updateSchemeData` and after Done. A new path that changes the maximum has to write it too.
    availableAmountLabel->setText(viewModel->maxAmount.value());
    // A reopened redemption names its folio, so only its scheme list is asked for. Without a folio
    // the folio list is asked for instead, and the second call returns at once.
    if (!viewModel->isFolioNumberAvailable())
        fetchFolioList();
    fetchSchemeAndBankList();
}

void InstantRedeemSourceSchemeViewController::setupFolioPicker()
{
    auto self = selfAs<InstantRedeemSourceSchemeViewController>();
    attachFieldPickers(self, { folioTextField, schemeTextField });
}

void InstantRedeemSourceSchemeViewController::dataBinding()
{
    // Comes first, because the streams `allFieldValid` and `showValues` are dereferenced below
    // without a check and must exist by then.
    viewModel->bind();
    viewModel->schemeName.asObservable()
        .subscribe([this](std::string const& name) {
            schemeTextField->setText(name);
            schemeNameLabel->setText(name);
        })
        .disposed(disposeBag);
    viewModel->folioNumber.asObservable()
        .subscribe([this](std::string const& folio) {
            // Schemes belong to a folio, so the scheme field stays locked while the folio is
            // empty.
            schemeTextField->setEnabled(!folio.empty());
            folioTextField->setText(folio);
        })
        .disposed(disposeBag);
    viewModel->allFieldValid
        ->subscribe([this](bool valid) {
            isValid = valid;
            setValuesHidden(!valid);
            validity_.setValue(isValid);
        })
        .disposed(disposeBag);
    // Sets the same view as the subscription above, so whichever stream emits last decides what is
    // seen.
    viewModel->showValues->subscribe([this](bool show) { setValuesHidden(!show); }).disposed(disposeBag);
}

void InstantRedeemSourceSchemeViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    validity_.setValue(isValid);
    folioTextField->resignFirstResponder();
    schemeTextField->resignFirstResponder();
}

void InstantRedeemSourceSchemeViewController::setValuesHidden(bool hidden)
{
    schemeValueStcakView->setHidden(hidden);
}

void InstantRedeemSourceSchemeViewController::fetchFolioList()
{
    folioTextField->resignFirstResponder();
    auto weak = weakSelfAs<InstantRedeemSourceSchemeViewController>();
    // Made before the request goes out, so it stands for the moment of asking and not for that of
    // the reply.
    EditingMoment asked;
    trackRequest(viewModel->folioList(API), viewModel->activity)
        .subscribe(
            [weak, asked](FolioRowsReply const& reply) {
                auto self = weak.lock();
                if (!self)
                    return;
                if (!reply.success) {
                    self->showToastMessage(reply.message);
                    return;
                }
                // A success without a payload leaves the rows held so far as they are; an empty
                // list, by contrast, replaces them and is reported below.
                if (!reply.payload)
                    return;
                self->folioViewModels = *reply.payload;
                bindPickerRows(self->folioTextField, self->folioViewModels,
                    [](FolioViewModel const& row) { return row.folioModel.folioNumber.value_or(""); },
                    [weak](FolioViewModel const& row) {
                        if (auto page = weak.lock())
                            page->folioSelected(row.folioModel);
                    });
                if (self->folioViewModels.empty()) {
                    self->showToastMessage("No folio found");
                } else {
                    // Only the raising of the picker waits, 0.4 seconds. The page is looked up
                    // again because it may have closed in that time.
                    dispatch::MainQueue::main().asyncAfter(0.4, [weak, asked] {
                        if (auto page = weak.lock())
                            asked.raise(page->folioTextField);
                    });
                }
                // The same step that Done takes, run at once and so before the delayed raise
                // above.
                self->folioSelection();
            },
            [weak](std::exception_ptr const& error) {
                if (auto self = weak.lock())
                    self->showToastMessage(rx::localizedDescription(error));
            })
        .disposed(disposeBag);
}

void InstantRedeemSourceSchemeViewController::folioSelection()
{
    selectPickedRow(folioTextField);
}

void InstantRedeemSourceSchemeViewController::folioSelected(FolioModel const& folio)
{
    if (folio.activeFlag == false)
        return; // an inactive folio takes no transaction
    // The new folio is stored first; `didSelectFolio` then clears what belonged to the former one.
    viewModel->setFolioModel(folio);
    didSelectFolio(folio);
}

void InstantRedeemSourceSchemeViewController::didSelectFolio(FolioModel const&)
{
    // Scheme, lists, picker rows and amount all hang on the folio. Left in place, a scheme of the
    // former folio could be sent under the new one. There is no comparison with the former folio,
    // so picking the same one again clears them too.
    viewModel->resetSchemeAndBankListModel();
    viewModel->updateSourceSchemeModel(SchemeModel::fromDict(Dict::object()));
    clearPickerRows(schemeTextField);
    setValuesHidden(true);
    isValid = false;
}

void InstantRedeemSourceSchemeViewController::fetchSchemeAndBankList()
{
    if (!viewModel->isFolioNumberAvailable())
        return; // nothing to ask for, and nothing to say
    folioTextField->resignFirstResponder();
    auto weak = weakSelfAs<InstantRedeemSourceSchemeViewController>();
    // The folio as it was when asked. If the list of folio A is requested and B is chosen before
    // the reply, the values differ and A's schemes are dropped.
    auto folio = viewModel->folioNumber.value();
    EditingMoment asked;
    trackRequest(viewModel->fetchSchemeAndBankListForInstantRedeem(API), viewModel->activity)
        .subscribe(
            [weak, folio, asked](SchemeAndBankListRowsReply const& reply) {
                auto self = weak.lock();
                if (!self)
                    return;
                if (!reply.success) {
                    self->showToastMessage(reply.message);
                    return;
                }
                if (self->viewModel->folioNumber.value() != folio)
                    return; // another folio was chosen meanwhile: its own list decides
                self->updateSchemeData(reply.payload, asked);
            },
            [weak](std::exception_ptr const& error) {
                if (auto self = weak.lock())
                    self->showToastMessage(rx::localizedDescription(error));
            })
        .disposed(disposeBag);
}

void InstantRedeemSourceSchemeViewController::updateSchemeData(std::optional<SchemeAndBankListViewModel> const& schemeAndBankData, EditingMoment const& asked)
{
    // Replaces the former list even when the reply had no payload; the page then has no list and
    // the next tap asks again.
    viewModel->schemeAndBankListViewModel = schemeAndBankData;
    viewModel->schemeNameForSavedTransaction();
    // With a scheme code already there, as in a reopened redemption, the amount is shown and the
    // investor is not asked to pick again.
    if (viewModel->isSchemeCodeAvailable()) {
        availableAmountLabel->setText(viewModel->maxAmount.value());
        return;
    }
    reloadPicker(asked);
}

void InstantRedeemSourceSchemeViewController::showSchemeRows()
{
    // The rows are bare positions: three schemes give 0, 1 and 2, and name and choice are looked
    // up in the view model by position. They must therefore be rebuilt whenever the list changes.
    std::vector<int> rows(static_cast<size_t>(viewModel->schemeListCount()));
    std::iota(rows.begin(), rows.end(), 0);
    // Scheme names run long: taller rows than the folios'.
    bindPickerRows(schemeTextField, rows, [this](int row) { return viewModel->schemeNameOfSelectedRow(row); },
        [this](int row) { viewModel->updateSchemeData(row); }, 50);
}

void InstantRedeemSourceSchemeViewController::reloadPicker(EditingMoment const& asked)
{
    // Bound even when there are no schemes, so the picker does not keep the rows of an earlier
    // list; it is raised only when there is something to pick.
    showSchemeRows();
    if (viewModel->isSchemeList())
        asked.raise(schemeTextField);
}

void InstantRedeemSourceSchemeViewController::listButtonTapped()
{
    // A list at hand opens without asking the server. Otherwise the fetch opens the picker itself
    // once its reply is in, unless a scheme is already chosen.
    if (viewModel->isSchemeList())
        reloadPicker();
    else
        fetchSchemeAndBankList();
}

void InstantRedeemSourceSchemeViewController::schemeDoneTapped()
{
    view()->endEditing(true);
    // Has to come before the label is written: taking the row is what updates the view model, and
    // the label would otherwise show the previous scheme's maximum.
    selectPickedRow(schemeTextField);
    availableAmountLabel->setText(viewModel->maxAmount.value());
}

void InstantRedeemSourceSchemeViewController::schemeCancelTapped()
{
    // Only closes the input; no row is taken, so the earlier scheme stays.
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
        // With folios at hand the picker simply opens. Otherwise the field gives up focus while
        // they are fetched, and the reply raises it again; by then the rows are held, so this does
        // not fetch a second time.
        if (!folioViewModels.empty())
            return;
        folioTextField->resignFirstResponder();
        fetchFolioList();
        return;
    }
    if (&textField == schemeTextField) {
        // Rebuilt at each start of editing, since the list may have been replaced or cleared since
        // the last one.
        showSchemeRows();
        if (viewModel->isSchemeList())
            return;
        schemeTextField->resignFirstResponder();
        fetchSchemeAndBankList();
    }
}

}
