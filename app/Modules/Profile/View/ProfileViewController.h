// ProfileViewController.h - the investor's profile, root of the fourth tab.
#pragma once

#include "app/Helper/Enums/SelectedProfileTab.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/Profile/View/Cells/FatcaCellProtocol.h"
#include "app/Modules/Profile/View/Cells/ProfileEditCellProtocol.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/ImagePickerController.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <memory>

namespace ui {
class Button;
class ImageView;
class Label;
}

namespace plenwick {

class ProfileViewModel;

/// The investor's header (name, PAN, date of birth, KYC status, picture) over a table of two
/// tabs: basic information with its two edit entries, and the folios mapped to the user ID,
/// each leading to its details. The profile is fetched at every appearance, except while a
/// picture is being picked; the folios at every tap of their tab.
class ProfileViewController : public ui::ViewController,
                              public ToastMessage,
                              public ProfileEditCellProtocol,
                              public FatcaCellProtocol,
                              public ui::TableViewDataSource,
                              public ui::TableViewDelegate,
                              public ui::ImagePickerControllerDelegate {
public:
    ProfileViewController();
    ~ProfileViewController() override;

    // Outlets, into the screen's own view tree.
    ui::Outlet<ui::Label> nameLabel { this, "nameLabel" };
    ui::Outlet<ui::TableView> tableView { this, "tableView" };
    ui::Outlet<ui::Label> panLabel { this, "panLabel" };
    ui::Outlet<ui::Label> dobLabel { this, "dobLabel" };
    ui::Outlet<ui::Label> kycStatusLabel { this, "kycStatusLabel" };
    ui::Outlet<ui::ImageView> imageView { this, "imageView" };
    std::shared_ptr<ui::View> sectionHeaderView;
    ui::Outlet<ui::Button> basicInfoButton { this, "basicInfoButton" };
    ui::Outlet<ui::Button> folioDetailButton { this, "folioDetailButton" };
    ui::Outlet<ui::View> basicInfoSelected { this, "basicInfoSelected" };
    ui::Outlet<ui::View> folioDetailSelected { this, "folioDetailSelected" };
    std::shared_ptr<ui::View> fatcaFooterView;

    std::shared_ptr<ProfileViewModel> viewModel;
    rx::DisposeBag disposeBag;
    SelectedProfileTab selectedTab = SelectedProfileTab::basicInfo;
    /// Set while a picture picker is on screen.
    bool isProfilePicView = false;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void basicInfoTapped(ui::Button* sender);
    void folioDetailsTapped(ui::Button* sender);
    /// Opens the drawer's left menu; nothing without a drawer.
    void menuTapped();
    void notificationsButtonTapped();
    /// Asks for the picture's source: camera, gallery, or nothing.
    void editImageTapped();

    /// Opens the mobile-number change (basic info) or the account details; the mobile change
    /// only with the investor's PAN, else the generic failure toast and nothing opens.
    void didTapEditButton(bool basicInfo) override;
    /// Deletes the residency one row above the tapped one.
    void didtappedDelete(ui::IndexPath indexPath) override;
    void deleteFatca(int index);

    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView&, ui::IndexPath indexPath) override;
    /// A value row as high as its value's lines (an address); the others by their estimate.
    double heightForRowAt(ui::TableView&, ui::IndexPath indexPath) override;
    /// Rows are as tall as their prototypes: a folio's 64 points, the others 50.
    double estimatedHeightForRowAt(ui::TableView&, ui::IndexPath) override;
    double heightForHeaderInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView&, int section) override;
    double heightForFooterInSection(ui::TableView&, int section) override;
    void didSelectRowAt(ui::TableView&, ui::IndexPath indexPath) override;

    void didFinishPickingMediaWithInfo(ui::ImagePickerController& picker, ui::ImagePickerMediaInfo const& info) override;
    void imagePickerControllerDidCancel(ui::ImagePickerController& picker) override;

private:
    void basicProfile();
    void fillData();
    void deSelectAll();
    void mappedFolios();
    void openPicker(ui::ImagePickerControllerSourceType source);
    void uploadProfilePic(std::shared_ptr<ui::Image> const& pickedImage);
    void dismissPicker(ui::ImagePickerController& picker);
};

}
