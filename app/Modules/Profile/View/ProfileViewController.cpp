/*
 * Shows the investor's profile in one table that two tabs share: personal details and mapped
 * folios. Each appearance fetches the profile into viewModel, and the table callbacks read their
 * rows from there, choosing the source by selectedTab. From the rows the investor can open a folio
 * or the screens that change the mobile number and the e-mail. The picture is changed through a
 * sheet and a picker, and isProfilePicView holds back the fetch while the picker is in use.
 */
#include "app/Modules/Profile/View/ProfileViewController.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/Helper/Extension/ImageViewImageFrom.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/MappedFolios/DataController/MappedFoliosDataController.h"
#include "app/Modules/MappedFolios/ViewModel/MappedFoliosViewModel.h"
#include "app/Modules/MyFolio/View/MyFolioTableViewCell.h"
#include "app/Modules/Notifications/View/NotificationsViewController.h"
#include "app/Modules/Profile/DataController/ProfileDataController.h"
#include "app/Modules/Profile/View/Cells/ProfileBasicInfoTableViewCell.h"
#include "app/Modules/Profile/View/Cells/ProfileEditTableViewCell.h"
#include "app/Modules/Profile/View/FolioDetailsViewController.h"
#include "app/Modules/Profile/View/ProfileChangeMobileViewController.h"
#include "app/Modules/Profile/View/ProfileEditAccDetailViewController.h"
#include "app/Modules/Profile/ViewModel/FatcaViewModel.h"
#include "app/Modules/Profile/ViewModel/ProfileBasicInfoRows.h"
#include "app/Modules/Profile/ViewModel/ProfileViewModel.h"
#include "app/Shell/ShellServices.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/rx/Error.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

ProfileViewController::ProfileViewController()
    : viewModel(std::make_shared<ProfileViewModel>())
{
}

ProfileViewController::~ProfileViewController() = default;

void ProfileViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // Bound once for the life of the screen; work that is tracked in viewModel->activity shows the
    // overlay through it.
    overlayWhileBusy(viewModel->activity).disposed(disposeBag);
    auto self = selfAs<ProfileViewController>();
    tableView->dataSource = self;
    tableView->delegate = self;
    tableView->estimatedRowHeight = 50;
    tableView->rowHeight = ui::TableView::automaticDimension;
    // This sets only the look of the button. What the table shows depends on selectedTab.
    basicInfoButton->setSelected(true);
}

// Runs on the first showing and again on each return from a pushed screen, so the details are
// fetched anew after a visit to an edit screen.
void ProfileViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    // The screen shows again while a picker goes; no fetch then replaces the picture just picked.
    if (!isProfilePicView)
        basicProfile();
}

void ProfileViewController::basicProfile()
{
    // The handlers capture this directly. That holds because the subscription lies in the screen's
    // own disposeBag and ends with it.
    viewModel->basicInfo(std::make_shared<ProfileDataController>())
        .subscribe(
            [this](StatusReply const& reply) {
                if (reply.success)
                    fillData();
                else
                    showToastMessage(reply.message);
            },
            [this](std::exception_ptr error) { showToastMessage(rx::localizedDescription(error)); })
        .disposed(disposeBag);
}

void ProfileViewController::fillData()
{
    tableView->setHidden(false);
    tableView->reloadData();
    // Without basic info the labels keep the text they had, while the table has already been shown
    // and reloaded.
    if (auto const& info = viewModel->basicInfoViewModel) {
        nameLabel->setText(info->name);
        panLabel->setText(info->panNumber);
        dobLabel->setText(info->dob);
        kycStatusLabel->setText(info->kycStatus);
        // The status text is set in either case but is visible only for a verified investor.
        kycStatusLabel->setHidden(!info->kycVerified);
    }
    // An absent or empty address leaves the present picture alone. The default picture is handed
    // over only along with an address to load.
    if (viewModel->imageUrl && !viewModel->imageUrl->empty())
        imageFrom(*imageView, *viewModel->imageUrl, ui::Image::named("ic_profileDefault"), nullptr);
}

// Clears both tabs, button and underline alike. The tap handlers call it first and then mark their
// own tab, so two tabs are not marked at once.
void ProfileViewController::deSelectAll()
{
    basicInfoButton->setSelected(false);
    folioDetailButton->setSelected(false);
    basicInfoSelected->setAlpha(0);
    folioDetailSelected->setAlpha(0);
}

void ProfileViewController::basicInfoTapped(ui::Button* sender)
{
    deSelectAll();
    basicInfoSelected->setAlpha(1);
    // The sender may be null; then the underline and the rows still change, but no button is
    // marked as selected.
    if (sender)
        sender->setSelected(true);
    // Must be set before the reload, as the row count, cells and heights all branch on it.
    selectedTab = SelectedProfileTab::basicInfo;
    tableView->reloadData();
}

void ProfileViewController::folioDetailsTapped(ui::Button* sender)
{
    deSelectAll();
    folioDetailSelected->setAlpha(1);
    if (sender)
        sender->setSelected(true);
    selectedTab = SelectedProfileTab::folioDetails;
    // Each tap on this tab fetches the folios again. The reload below shows at once the rows
    // already held, and the reply reloads the table a second time.
    mappedFolios();
    tableView->reloadData();
}

void ProfileViewController::mappedFolios()
{
    MappedFoliosViewModel()
        .mappedFolios(std::make_shared<MappedFoliosDataController>())
        .subscribe(
            [this](MappedFolioRowsReply const& reply) {
                auto const& [success, message, rows] = reply;
                if (!success) {
                    showToastMessage(message);
                    return;
                }
                // A successful reply without rows keeps the earlier list. A reply that arrives
                // after the investor has gone back to the details is stored all the same; the
                // reload then draws the details, because selectedTab decides.
                if (rows) {
                    viewModel->folioDataSource = *rows;
                    tableView->reloadData();
                }
            },
            [this](std::exception_ptr error) { showToastMessage(rx::localizedDescription(error)); })
        .disposed(disposeBag);
}

void ProfileViewController::menuTapped()
{
    openSideMenu();
}

void ProfileViewController::notificationsButtonTapped()
{
    auto screen = instantiate<NotificationsViewController>(AppStoryboard::notifications);
    // The push needs both the screen and a navigation stack; if either is missing the tap does
    // nothing.
    if (auto* navigation = navigationController(); screen && navigation)
        navigation->pushViewController(screen, true);
}

int ProfileViewController::numberOfRowsInSection(ui::TableView&, int)
{
    if (selectedTab == SelectedProfileTab::folioDetails)
        return static_cast<int>(viewModel->folioDataSource.size());
    // The detail rows are not stored but built on each call. The count, the cells and the heights
    // must all use this same function with the same two view models, or a row index would mean
    // different things to each.
    return static_cast<int>(profileBasicInfoRows(viewModel->basicInfoViewModel, viewModel->accountDetailsViewModel).size());
}

std::shared_ptr<ui::TableViewCell> ProfileViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    // The cast also covers a negative row: it becomes a very large number and fails the upper
    // bound checks below.
    auto row = static_cast<size_t>(indexPath.row);
    if (selectedTab == SelectedProfileTab::folioDetails) {
        auto cell = table.dequeue<MyFolioTableViewCell>("MyFolioTableViewCell", indexPath);
        // The list can be replaced between the count and this call, so a row past its end gets an
        // empty cell instead of an out-of-range read.
        if (!cell || row >= viewModel->folioDataSource.size())
            return std::make_shared<ui::TableViewCell>();
        cell->selectionStyle = ui::TableViewCellSelectionStyle::None;
        cell->folioNumberLabel->setText(viewModel->folioDataSource[row].folioNumber);
        return cell;
    }
    auto rows = profileBasicInfoRows(viewModel->basicInfoViewModel, viewModel->accountDetailsViewModel);
    if (row >= rows.size())
        return std::make_shared<ui::TableViewCell>();
    auto const& entry = rows[row];
    if (entry.kind == ProfileInfoRow::Kind::edit) {
        auto cell = table.dequeue<ProfileEditTableViewCell>("ProfileEditTableViewCell", indexPath);
        if (!cell)
            return std::make_shared<ui::TableViewCell>();
        // Cells are reused, so the delegate, tag and title are set each time a cell is handed out.
        // A tap on the button comes back through didTapEditButton.
        cell->delegate = selfAs<ProfileEditCellProtocol>();
        cell->editButton->tag = entry.tag;
        cell->editButton->setTitle(entry.title, ui::ControlState::Normal);
        return cell;
    }
    auto cell = table.dequeue<ProfileBasicInfoTableViewCell>("ProfileBasicInfoTableViewCell", indexPath);
    if (!cell)
        return std::make_shared<ui::TableViewCell>();
    cell->show(entry.title, entry.value);
    return cell;
}

double ProfileViewController::heightForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    if (selectedTab == SelectedProfileTab::folioDetails)
        return ui::TableView::automaticDimension;
    // Only title and value rows have a computed height, taken from the length of the value and the
    // table's width. Edit rows, and an index past the end, are left to automatic sizing.
    auto rows = profileBasicInfoRows(viewModel->basicInfoViewModel, viewModel->accountDetailsViewModel);
    auto row = static_cast<size_t>(indexPath.row);
    if (row >= rows.size() || rows[row].kind != ProfileInfoRow::Kind::titleValue)
        return ui::TableView::automaticDimension;
    return ProfileBasicInfoTableViewCell::heightFor(rows[row].value, table.bounds().width());
}

double ProfileViewController::estimatedHeightForRowAt(ui::TableView&, ui::IndexPath)
{
    // The 50 for detail rows matches estimatedRowHeight in viewDidLoad; folio rows are estimated
    // at 64. The real heights come from heightForRowAt.
    return selectedTab == SelectedProfileTab::folioDetails ? 64 : 50;
}

double ProfileViewController::heightForHeaderInSection(ui::TableView&, int)
{
    return 32;
}

std::shared_ptr<ui::View> ProfileViewController::viewForHeaderInSection(ui::TableView&, int)
{
    // The same view is returned on each call, so the tab buttons keep their state when the table
    // reloads.
    return sectionHeaderView;
}

double ProfileViewController::heightForFooterInSection(ui::TableView&, int)
{
    return selectedTab == SelectedProfileTab::basicInfo ? 66 : 95;
}

void ProfileViewController::didSelectRowAt(ui::TableView&, ui::IndexPath indexPath)
{
    auto row = static_cast<size_t>(indexPath.row);
    // Only folio rows open something; a tap on a detail row ends here.
    if (selectedTab != SelectedProfileTab::folioDetails || row >= viewModel->folioDataSource.size())
        return;
    auto screen = instantiate<FolioDetailsViewController>(AppStoryboard::profile);
    auto* navigation = navigationController();
    if (!screen || !navigation)
        return;
    // The number is copied before the push, so the opened screen does not depend on the list,
    // which a later fetch may replace.
    screen->folioNumber = viewModel->folioDataSource[row].folioNumber;
    navigation->pushViewController(screen, true);
}

void ProfileViewController::didTapEditButton(bool basicInfo)
{
    // The edit buttons belong to the details tab; a tap that arrives after the switch to folios is
    // dropped.
    if (selectedTab == SelectedProfileTab::folioDetails)
        return;
    auto* navigation = navigationController();
    if (!navigation)
        return;
    // A reference to the view model's pointer, which is empty until basic info has been received;
    // both branches below allow for that.
    auto const& info = viewModel->basicInfoViewModel;
    if (basicInfo) {
        // The server takes a new number only with the investor's PAN: none, no change.
        if (!info || info->panNumber.empty()) {
            showToastMessage(genericFailureMessage);
            return;
        }
        auto screen = instantiate<ProfileChangeMobileViewController>(AppStoryboard::profile);
        if (!screen)
            return;
        // Number and PAN are handed over before the push, since the change screen reads them when
        // its view loads.
        screen->phone = info->mobileNo;
        screen->pan = info->panNumber;
        navigation->pushViewController(screen, true);
        return;
    }
    auto screen = instantiate<ProfileEditAccDetailViewController>(AppStoryboard::profile);
    if (!screen)
        return;
    auto const& account = viewModel->accountDetailsViewModel;
    // The address comes from the account details and the PAN from the basic info, and either may
    // be missing. The screen opens even so, with an empty address if need be; a missing PAN is
    // refused there, when the investor asks to edit.
    screen->email = account ? std::optional(account->emailId) : std::nullopt;
    screen->pan = info ? std::optional(info->panNumber) : std::nullopt;
    navigation->pushViewController(screen, true);
}

void ProfileViewController::didtappedDelete(ui::IndexPath indexPath)
{
    deleteFatca(indexPath.row - 1);
}

void ProfileViewController::deleteFatca(int index)
{
    // The request needs the PAN from one view model and is made by the other, so without both
    // nothing is sent.
    if (!viewModel->basicInfoViewModel || !viewModel->fatcaViewModel)
        return;
    // The request is tracked in viewModel->activity. On success the table is only reloaded from
    // the data held here; no new profile fetch is started.
    trackRequest(viewModel->fatcaViewModel
        ->deleteFatca(std::make_shared<ProfileDataController>(), index, viewModel->basicInfoViewModel->panNumber), viewModel->activity)
        .subscribe(
            [this](StatusReply const& reply) {
                if (reply.success)
                    tableView->reloadData();
                else
                    showToastMessage(reply.message);
            },
            [this](std::exception_ptr error) { showToastMessage(rx::localizedDescription(error)); })
        .disposed(disposeBag);
}

void ProfileViewController::editImageTapped()
{
    auto sheet = std::make_shared<ui::AlertController>("", "Select Profile Pic", ui::AlertControllerStyle::ActionSheet);
    // The sheet's actions hold the screen weakly, so an open sheet does not keep it alive, and a
    // tap after it has gone does nothing.
    auto weak = weakSelfAs<ProfileViewController>();
    sheet->addAction(std::make_shared<ui::AlertAction>("Camera", ui::AlertActionStyle::Default, [weak](ui::AlertAction&) {
        auto self = weak.lock();
        if (!self)
            return;
        // The camera is looked for at the tap, not when the sheet is built. The choice is
        // therefore offered on a device without one and answered with a toast.
        if (ui::ImagePickerController::isSourceTypeAvailable(ui::ImagePickerControllerSourceType::Camera))
            self->openPicker(ui::ImagePickerControllerSourceType::Camera);
        else
            self->showToastMessage(store::localizedString("No Camera Found"));
    }));
    sheet->addAction(std::make_shared<ui::AlertAction>("Gallery", ui::AlertActionStyle::Default, [weak](ui::AlertAction&) {
        if (auto self = weak.lock())
            self->openPicker(ui::ImagePickerControllerSourceType::PhotoLibrary);
    }));
    sheet->addAction(std::make_shared<ui::AlertAction>("Dismiss", ui::AlertActionStyle::Cancel));
    present(sheet, true);
}

void ProfileViewController::openPicker(ui::ImagePickerControllerSourceType source)
{
    // Raised before the picker is presented and lowered only when its dismissal has finished, so
    // viewWillAppear, which runs in between, still finds it set.
    isProfilePicView = true;
    auto picker = std::make_shared<ui::ImagePickerController>();
    picker->delegate = selfAs<ui::ImagePickerControllerDelegate>();
    picker->sourceType = source;
    picker->allowsEditing = true;
    present(picker, true);
}

void ProfileViewController::didFinishPickingMediaWithInfo(ui::ImagePickerController& picker,
    ui::ImagePickerMediaInfo const& info)
{
    // uploadProfilePic dereferences the image, so a pick without one must stop here. The picker is
    // closed in either case.
    if (info.originalImage)
        uploadProfilePic(info.originalImage);
    dismissPicker(picker);
}

void ProfileViewController::imagePickerControllerDidCancel(ui::ImagePickerController& picker)
{
    dismissPicker(picker);
}

// Both ways out of the picker, a pick and a cancel, come through here. Without the reset, later
// appearances would no longer fetch the profile.
void ProfileViewController::dismissPicker(ui::ImagePickerController& picker)
{
    auto weak = weakSelfAs<ProfileViewController>();
    picker.dismiss(true, [weak] {
        if (auto self = weak.lock())
            self->isProfilePicView = false;
    });
}

void ProfileViewController::uploadProfilePic(std::shared_ptr<ui::Image> const& pickedImage)
{
    // The picked picture is shown at once, before the server has answered, and the old one is kept
    // for the callback to put back on refusal.
    auto previous = imageView->image();
    imageView->setImage(pickedImage);
    auto release = trackCallback(viewModel->activity);
    auto weak = weakSelfAs<ProfileViewController>();
    // This callback is not in disposeBag and may run after the screen has gone, hence the weak
    // reference in place of this.
    viewModel->updateProfileImage(std::make_shared<ProfileDataController>(), *pickedImage,
        [weak, previous, release](bool success, std::optional<std::string> const& url, std::string const& message) {
            // Comes before the check for a live screen, so that the activity is released on
            // success, on refusal and when the screen no longer exists.
            release();
            auto self = weak.lock();
            if (!self)
                return;
            if (success) {
                // The picked picture is already on screen, so only its address is stored, for the
                // next fillData. If the server gave none, fillData skips the image and the picked
                // one stays.
                self->viewModel->imageUrl = url;
                return;
            }
            // A refused picture does not stay on screen as if it were the investor's.
            self->imageView->setImage(previous);
            self->showToastMessage(message);
        });
}

}
