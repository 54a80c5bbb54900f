/*
 * Shows one of five lists in a single table, with the list type choosing the title, the nib, the
 * row count and the way a cell is filled. The opener must set the type and the matching list
 * before the view loads, since the setup reads the type once to register the cell. For banks, a
 * change tap stores the account and brings up the picker panel, loading the mechanisms first if
 * there are none; the confirm button then combines the stored account, the folio and the selected
 * row into one update request.
 */
#include "app/Modules/Profile/View/DetailsViewController.h"

#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/FolioCreation/View/LoadReferenceList.h"
#include "app/Modules/LeftMenu/View/RUDDetailViewController.h"
#include "app/Modules/LeftMenu/ViewModel/RUDDetailsViewModel.h"
#include "app/Modules/Profile/DataController/ProfileDataController.h"
#include "app/Modules/Profile/Model/ProfileFolioDetailModel.h"
#include "app/Modules/Profile/View/FolioDetailCell/FolioRowCell.h"
#include "app/Modules/Profile/View/FolioDetailCell/JointHolderTableViewCell.h"
#include "app/Modules/Profile/View/FolioDetailCell/NomineeDetailTableViewCell.h"
#include "app/Modules/Profile/View/FolioDetailCell/OTMDetailTableViewCell.h"
#include "app/Modules/Profile/View/FolioDetailCell/PayoutBankTableViewCell.h"
#include "app/Modules/Profile/View/FolioDetailCell/RUDDetailTableViewCell.h"
#include "app/Modules/Profile/View/OverlayRequest.h"
#include "app/Modules/Profile/View/UpdateIFSCCodeViewController.h"
#include "app/Modules/Profile/ViewModel/DetailsViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"

namespace plenwick {

namespace {

struct Kind {
    char const* title;
    char const* cell; // nib name and reuse identifier
};

// Setup and cell lookup both take the cell name from here, so the registered and the dequeued
// identifier cannot drift apart. The title is a key for the localization table. The return after
// the switch serves a value outside the enumerators.
Kind kindOf(DetailsType type)
{
    switch (type) {
    case DetailsType::bankList:
        return { "Payout Bank Details", "PayoutBankTableViewCell" };
    case DetailsType::nomineeList:
        return { "Nominee Details", "NomineeDetailTableViewCell" };
    case DetailsType::rudList:
        return { "RUD Details", "RUDDetailTableViewCell" };
    case DetailsType::otm:
        return { "OTM Details", "OTMDetailTableViewCell" };
    case DetailsType::jointHolder:
        return { "Joint Holders", "JointHolderTableViewCell" };
    case DetailsType::none:
        return { "", "" };
    }
    return { "", "" };
}

// Returns a copy, or none for a missing list or a row outside it: with three entries, 2 is the
// last good index and 3 gives none. The negative test precedes the cast, which would turn -1 into
// a huge number.
template<class Row>
std::optional<Row> entryAt(std::optional<std::vector<Row>> const& list, int index)
{
    if (!list || index < 0 || static_cast<size_t>(index) >= list->size())
        return std::nullopt;
    return (*list)[static_cast<size_t>(index)];
}

// A missing list counts as empty, so the table and the picker show no rows for it.
template<class Row>
int countOf(std::optional<std::vector<Row>> const& list)
{
    return list ? static_cast<int>(list->size()) : 0;
}

}

DetailsViewController::DetailsViewController() = default;
DetailsViewController::~DetailsViewController() = default;

void DetailsViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // Comes before the setup, which may already start a request for the bank list, so the overlay
    // covers that one too.
    overlayWhileBusy(activity).disposed(disposeBag);
    setUpView();
}

void DetailsViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    // A bank entry changed by the IFSC update shows on return.
    tableView->reloadData();
}

void DetailsViewController::setUpView()
{
    auto self = selfAs<DetailsViewController>();
    // The picker serves as its own data source and delegate, and gets its rows and titles from
    // this screen through the custom delegate.
    auto picker = pickerView->selfAs<CustomPickerView>();
    pickerView->customPickerViewDelegate = self;
    pickerView->dataSource = picker;
    pickerView->delegate = picker;
    auto kind = kindOf(detailsType);
    headerLabel->setText(store::localizedString(kind.title));
    tableView->dataSource = self;
    tableView->delegate = self;
    tableView->rowHeight = ui::TableView::automaticDimension;
    // This type has no nib, so there is nothing to register or measure; its row count is zero as
    // well.
    if (detailsType == DetailsType::none)
        return;
    std::string cell = kind.cell;
    // The name is captured by value because the table calls the factory after this function has
    // returned.
    tableView->registerCell(cell, [cell] {
        return std::dynamic_pointer_cast<ui::TableViewCell>(ui::Nib::loadView(cell));
    });
    // A row is as tall as its nib lays it out, and as its texts' lines need beyond that.
    auto prototype = ui::Nib::loadView(cell);
    // If the nib gives no view, the height keeps its initial 50.
    if (prototype)
        rowHeight_ = prototype->frame().height();
    // Stays null when the nib's view is no FolioRowCell; the rows then all take the fixed nib
    // height.
    sizingRow_ = std::dynamic_pointer_cast<FolioRowCell>(prototype);
    if (detailsType == DetailsType::rudList)
        tableView->setTableHeaderView(rudHeaderView);
    if (detailsType == DetailsType::bankList)
        payoutMechanismList(true);
}

int DetailsViewController::numberOfRowsInSection(ui::TableView&, int)
{
    switch (detailsType) {
    case DetailsType::bankList:
        return countOf(payoutBankVMS);
    case DetailsType::nomineeList:
        return countOf(nominees);
    case DetailsType::rudList:
        return countOf(investments);
    case DetailsType::otm:
        return countOf(otms);
    case DetailsType::jointHolder:
        return countOf(jointHolders);
    case DetailsType::none:
        return 0;
    }
    return 0;
}

std::shared_ptr<ui::TableViewCell> DetailsViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    std::string identifier = kindOf(detailsType).cell;
    auto cell = identifier.empty() ? nullptr : table.dequeueReusableCell(identifier, indexPath);
    // The table must be given a cell, so a blank one stands in when there is no identifier or
    // nothing could be dequeued.
    if (!cell)
        return std::make_shared<ui::TableViewCell>();
    fill(*cell, indexPath.row);
    return cell;
}

// Fills both the cells on screen and the hidden measuring row, so a height is worked out from the
// very texts that will be shown. The cell's own class picks the branch, and a row outside the list
// passes none to the cell.
void DetailsViewController::fill(ui::TableViewCell& cell, int row)
{
    auto self = selfAs<DetailsViewController>();
    if (auto* bank = dynamic_cast<PayoutBankTableViewCell*>(&cell); bank && detailsType == DetailsType::bankList) {
        bank->setViewModel(entryAt(payoutBankVMS, row));
        bank->setIndex(row);
        bank->setCobmEnabled(cobmEnabled);
        bank->delegate = self;
    } else if (auto* nominee = dynamic_cast<NomineeDetailTableViewCell*>(&cell)) {
        nominee->setViewModel(entryAt(nominees, row));
        nominee->setIndex(row);
    } else if (auto* scheme = dynamic_cast<RUDDetailTableViewCell*>(&cell)) {
        scheme->delegate = self;
        scheme->setViewModel(entryAt(investments, row));
    } else if (auto* otm = dynamic_cast<OTMDetailTableViewCell*>(&cell)) {
        otm->setViewModel(entryAt(otms, row));
        otm->setIndex(row);
    } else if (auto* holder = dynamic_cast<JointHolderTableViewCell*>(&cell)) {
        holder->setViewModel(entryAt(jointHolders, row));
        holder->setIndex(row);
    }
}

double DetailsViewController::heightForRowAt(ui::TableView&, ui::IndexPath indexPath)
{
    if (!sizingRow_)
        return rowHeight_;
    // The one measuring row is refilled for each entry, so it must be filled right before its
    // height is read; otherwise the height would belong to the entry measured last.
    fill(*sizingRow_, indexPath.row);
    return sizingRow_->fittedHeight();
}

void DetailsViewController::payoutMechanismList(bool isAPICalledOnLaod)
{
    loadReferenceList<PayoutMechanismViewModel>(*this, disposeBag, activity,
        DetailsViewModel().payoutMechanismList(std::make_shared<ProfileDataController>()),
        [this, isAPICalledOnLaod](std::optional<std::vector<PayoutMechanismViewModel>> rows) {
            // Stored before the panel opens, because the picker reads its rows from this member. A
            // result of none also replaces the old list, so the next change tap loads again.
            payoutMechanismVMs = std::move(rows);
            if (payoutMechanismVMs && !payoutMechanismVMs->empty() && !isAPICalledOnLaod)
                showPickerView();
        });
}

void DetailsViewController::updatePayoutMechanism(std::string const& folio, std::string const& accountNumber,
    std::string const& payMech)
{
    // The server's word is shown whatever the outcome; the list is not fetched again.
    requestWithOverlay<StatusReply>(*this, disposeBag, activity,
        DetailsViewModel().updatePayoutMechanism(std::make_shared<ProfileDataController>(), folio, accountNumber, payMech),
        [this](StatusReply const& reply) { showToastMessage(reply.message); });
}

void DetailsViewController::showPickerView()
{
    if (!pickerContainerView)
        return;
    double height = view()->bounds().height();
    auto frame = pickerContainerView->frame();
    // The panel is already up, so a second call must not throw it back to the bottom and slide it
    // in again. In a view 800 high the shown top edge is 540 and the hidden one 800.
    if (frame.origin.y == height - pickerPanelHeight)
        return;
    // The picker may have been asked for its rows before the list arrived.
    pickerView->reloadAllComponents();
    // Placed just below the bottom edge before it joins the view, so that the animation has a
    // start to slide up from.
    frame.origin.y = height;
    pickerContainerView->setFrame(frame);
    view()->addSubview(pickerContainerView);
    ui::View::animate(pickerAnimationDuration, 0, ui::ViewAnimationOptions::None, [this, height] {
        auto shown = pickerContainerView->frame();
        shown.origin.y = height - pickerPanelHeight;
        pickerContainerView->setFrame(shown);
    });
}

void DetailsViewController::cancelPickerWithAnimation()
{
    if (!pickerContainerView)
        return;
    double height = view()->bounds().height();
    // Both closures hold the panel itself rather than the screen, so the slide can finish even if
    // the screen is released meanwhile.
    auto panel = pickerContainerView;
    ui::View::animate(
        pickerAnimationDuration, 0, ui::ViewAnimationOptions::None,
        [panel, height] {
            auto hidden = panel->frame();
            hidden.origin.y = height;
            panel->setFrame(hidden);
        },
        [panel, height](bool) {
            // A change tap may have brought the panel back up meanwhile.
            if (panel->frame().origin.y == height)
                panel->removeFromSuperview();
        });
}

void DetailsViewController::backAction()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

void DetailsViewController::changeAction()
{
    cancelPickerWithAnimation();
    // Without a picker the row is -1, which the range test below rejects. The panel has been sent
    // away by then, so it closes even when nothing is sent.
    int row = pickerView ? pickerView->selectedRow(0) : -1;
    if (!payoutMechanismVMs || row < 0 || static_cast<size_t>(row) >= payoutMechanismVMs->size())
        return;
    auto payMech = (*payoutMechanismVMs)[static_cast<size_t>(row)].payoutMechanismModel.payoutCode.value_or("");
    if (bankAccountNumber && folioNumber)
        updatePayoutMechanism(*folioNumber, *bankAccountNumber, payMech);
}

void DetailsViewController::cancelPicker()
{
    cancelPickerWithAnimation();
}

void DetailsViewController::updateIFSCTapped(std::shared_ptr<BankListModel> const& modelObj)
{
    if (!modelObj)
        return;
    auto screen = instantiate<UpdateIFSCCodeViewController>(AppStoryboard::profile);
    auto* navigation = navigationController();
    if (!screen || !navigation)
        return;
    // Hands over the shared entry, not a copy: an accepted new code is written into the object
    // this list shows, and the reload on return displays it. Both values are set before the push,
    // ahead of the new screen's appearance.
    screen->folioNumber = folioNumber;
    screen->modelObj = modelObj;
    navigation->pushViewController(screen, true);
}

void DetailsViewController::chanegPayoutMechanismTapped(std::shared_ptr<BankListModel> const& modelObj)
{
    // Stored first, since the confirm button reads it later, when the tapped row is no longer
    // known. A null entry clears the account of an earlier tap, so confirming then sends nothing.
    bankAccountNumber = modelObj ? modelObj->accountNumber : std::nullopt;
    // An empty list is treated like one not loaded and is requested again. Passing false lets the
    // panel open once rows arrive.
    if (!payoutMechanismVMs || payoutMechanismVMs->empty())
        payoutMechanismList(false);
    else
        showPickerView();
}

void DetailsViewController::viewTapped(std::string const& schemeCode)
{
    if (!folioNumber)
        return;
    auto screen = instantiate<RUDDetailViewController>(AppStoryboard::leftMenu);
    auto* navigation = navigationController();
    if (!screen || !navigation)
        return;
    screen->viewModel->folioNumber = folioNumber;
    screen->viewModel->schemeCode = schemeCode;
    navigation->pushViewController(screen, true);
}

int DetailsViewController::numberOfRowsInComponent()
{
    return countOf(payoutMechanismVMs);
}

// A row outside the list, or a mechanism without a description, gets an empty title.
std::string DetailsViewController::titleForRow(int row)
{
    auto entry = entryAt(payoutMechanismVMs, row);
    return entry ? entry->payoutMechanismModel.payoutDescription.value_or("") : "";
}

}
