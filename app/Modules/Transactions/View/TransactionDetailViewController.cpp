/*
 * Loads one past transaction, shows it, and can start a similar one. viewDidLoad sends the
 * request; the reply is stored in summaryVM, and setUpView then fills the labels and reloads the
 * table. Starting again turns the stored summary into a dictionary, from which the purchase, SIP
 * or STP path builds its own request model before pushing the next screen. Until a summary is
 * stored, that action does nothing.
 */
#include "app/Modules/Transactions/View/TransactionDetailViewController.h"

#include "app/Helper/Extension/DoubleText.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Purchase/View/FolioOptionViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/FolioOptionViewModel.h"
#include "app/Modules/InitiateTransaction/STP/View/MakeSTPViewController.h"
#include "app/Modules/Transactions/DataController/TransactionsDataController.h"
#include "app/Modules/Transactions/View/TrnxDetailTableViewCell.h"
#include "app/Modules/Transactions/ViewModel/TransactionDetailViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

// Another data controller has to be assigned before the view loads, because viewDidLoad sends the
// request through this one.
TransactionDetailViewController::TransactionDetailViewController()
    : API(std::make_shared<TransactionsDataController>())
{
}

TransactionDetailViewController::~TransactionDetailViewController() = default;

void TransactionDetailViewController::viewDidLoad()
{
    NoTabbarViewController::viewDidLoad();
    overlayWhileBusy(activity).disposed(disposeBag);
    tableView->dataSource = selfAs<ui::TableViewDataSource>();
    transationSummary();
}

void TransactionDetailViewController::transationSummary()
{
    // The subscription lives in this controller's dispose bag, so callbacks holding the controller
    // strongly would keep both alive. With a weak reference, a reply that comes after the screen
    // is gone is ignored.
    auto weak = weakSelfAs<TransactionDetailViewController>();
    // The overlay also goes when the stream fails, so an error never leaves it up.
    subscribeOverlaid<TransactionDetailReply>(TransactionDetailViewModel {}.transactionDetail(*API, folioNumber, uuid), activity,
        [weak](TransactionDetailReply const& reply) {
            if (auto self = weak.lock()) {
                // Stored before setUpView, which reads it. A reply without a payload leaves it
                // empty, and the labels then stay as they were.
                self->summaryVM = reply.payload;
                self->setUpView();
            }
        },
        [weak](std::string const& message) {
            if (auto self = weak.lock())
                self->showToastMessage(message);
        })
        .disposed(disposeBag);
}

void TransactionDetailViewController::setUpView()
{
    tableView->estimatedRowHeight = 100;
    tableView->rowHeight = ui::TableView::automaticDimension;
    if (!summaryVM)
        return;
    auto const& summary = summaryVM->summaryModel;
    schemeLabel->setText(summary.schemeName.value_or(""));
    // A missing amount is shown as zero, not left blank.
    amountLabel->setText("₹ " + doubleText(summary.amount.value_or(0)));
    tableView->reloadData();
}

int TransactionDetailViewController::numberOfRowsInSection(ui::TableView&, int)
{
    // The row exists even before the reply, so the detail cell can be filled with an empty summary
    // first and again after the reload.
    return 1;
}

std::shared_ptr<ui::TableViewCell> TransactionDetailViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    auto cell = table.dequeueReusableCell("TrnxDetailTableViewCell", indexPath);
    if (auto* detail = dynamic_cast<TrnxDetailTableViewCell*>(cell.get())) {
        detail->configCell(summaryVM);
        return cell;
    }
    return std::make_shared<ui::TableViewCell>();
}

void TransactionDetailViewController::backAction()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

void TransactionDetailViewController::initiateTransactionAction()
{
    if (!summaryVM)
        return;
    auto const& summary = summaryVM->summaryModel;
    // One dictionary serves all three kinds of request model, so its keys must stay those that
    // each fromDict reads. Missing texts go in as "" and a missing amount as 0, and the start date
    // is the old transaction's own date.
    Dict dict { { "folioNumber", summary.folioNumber.value_or("") }, { "investmentOption", summaryVM->investmentType() },
        { "startDate", summary.transactionDate.value_or("") }, { "amount", summary.amount.value_or(0.0) } };
    // Compared exactly; a missing type becomes "" and matches no branch. STP and FLEXSTP share one
    // path and differ just in the TransactType handed on.
    auto type = summary.type.value_or("");
    if (type == "PURCHASE")
        purchaseView(dict);
    else if (type == "SIP")
        sipView(dict);
    else if (type == "STP")
        stpView(dict, TransactType::stp);
    else if (type == "FLEXSTP")
        stpView(dict, TransactType::flexSTP);
}

void TransactionDetailViewController::purchaseView(Dict const& dict)
{
    auto folioOption = instantiate<FolioOptionViewController>(AppStoryboard::purchase);
    auto* navigation = navigationController();
    // Both the screen and the navigation controller are needed, so without either one nothing is
    // built or pushed.
    if (!folioOption || !navigation)
        return;
    auto model = PurchaseRequestModel::fromDict(dict);
    folioOption->transactType = TransactType::purchase;
    // The folio is handed over apart from the request model. If the dictionary gives no model, the
    // folio choice still opens, with no folio preset.
    auto viewModel = std::make_shared<FolioOptionViewModel>(model ? model->folioId : std::nullopt);
    viewModel->purchaseRequestModel = model;
    folioOption->viewModel = viewModel;
    // Pushed last, so the screen already has its type and view model when it loads.
    navigation->pushViewController(folioOption, true);
}

void TransactionDetailViewController::sipView(Dict const& dict)
{
    auto folioOption = instantiate<FolioOptionViewController>(AppStoryboard::purchase);
    auto* navigation = navigationController();
    if (!folioOption || !navigation)
        return;
    auto model = SipRequestModel::fromDict(dict);
    // The same screen serves purchases and SIPs. This type and the request model filled below are
    // what set a SIP apart; the purchase model is left alone.
    folioOption->transactType = TransactType::sip;
    auto viewModel = std::make_shared<FolioOptionViewModel>(model ? model->folioId : std::nullopt);
    viewModel->sipRequestModel = model;
    folioOption->viewModel = viewModel;
    navigation->pushViewController(folioOption, true);
}

void TransactionDetailViewController::stpView(Dict const& dict, TransactType transactionType)
{
    auto wizard = instantiate<MakeSTPViewController>(AppStoryboard::stpStory);
    auto* navigation = navigationController();
    if (!wizard || !navigation)
        return;
    auto model = STPRequestModel::fromDict(dict);
    // The dictionary carries no transaction type, so it is added to the model here, before
    // initViewModel receives it. The wizard also gets it directly, and so knows STP from flex STP
    // even when there is no model.
    if (model)
        model->transactionType = transactionType;
    wizard->initViewModel(model);
    wizard->transactionType = transactionType;
    navigation->pushViewController(wizard, true);
}

}
