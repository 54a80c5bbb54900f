// BankDetailsViewController.h - the folio wizard's fifth page: the payout bank and the photo of a
// cheque leaf, uploaded at once.
#pragma once

#include "app/CustomViews/CollapsingRows.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/FolioCreation/ViewModel/BankDetailsViewModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardPage.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/ImagePickerController.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plenwick {

struct CreateFolioModel;
class CreateFolioAPI;
class CustomTextField;

/// The container sets `taxStatusCode` and, once, `updateModel` before the page shows. The
/// page reports the view model's validity in `validity()`; the account type is
/// chosen again at every showing except the return from the image picker. A failed upload
/// always shows "Failed", Retry and the reason.
class BankDetailsViewController : public ui::ViewController,
                                  public ui::ImagePickerControllerDelegate,
                                  public ui::TextFieldDelegate,
                                  public ToastMessage,
                                  public WizardPage<CreateFolioModel> {
public:
    BankDetailsViewController();
    ~BankDetailsViewController() override;

    ui::Outlet<CustomTextField> branchNameField { this, "branchNameField" };
    ui::Outlet<CustomTextField> branchLocationField { this, "branchLocationField" };
    ui::Outlet<CustomTextField> ifscCodeField { this, "ifscCodeField" };
    ui::Outlet<CustomTextField> verifyAccountNumberField { this, "verifyAccountNumberField" };
    ui::Outlet<CustomTextField> accountNumberField { this, "accountNumberField" };
    ui::Outlet<CustomTextField> micrNumberField { this, "micrNumberField" };
    ui::Outlet<CustomTextField> payoutMechanismField { this, "payoutMechanismField" };
    ui::Outlet<CustomTextField> bankNameField { this, "bankNameField" };
    ui::Outlet<CustomTextField> accountTypeField { this, "accountTypeField" };
    ui::Outlet<ui::ScrollView> formScrollView { this, "formScrollView" };
    ui::Outlet<ui::Button> retryButton { this, "retryButton" };
    ui::Outlet<ui::Label> imageUploadStatusLabel { this, "imageUploadStatusLabel" };
    ui::Outlet<ui::ImageView> chequeLeafImageView { this, "chequeLeafImageView" };
    /// The camera and caption over the empty cheque-leaf box.
    ui::Outlet<ui::View> chequeLeafPlaceholder { this, "chequeLeafPlaceholder" };
    std::optional<std::string> folioId;
    std::string taxStatusCode;
    std::shared_ptr<BankDetailsViewModel> bankDetailsVM;
    /// The requests out, for the overlay (here, since `bankDetailsVM` is replaced with the request).
    rx::ActivityIndicator activity;
    std::optional<bool> allFieldValid;
    bool isPickerViewOpen = false;
    std::optional<std::vector<PayoutMechanismViewModel>> payoutMechanismVMs;
    std::optional<std::vector<AccountTypeViewModel>> accountTypeVMs;
    std::optional<std::vector<BankNameViewModel>> bankNameVMs;
    /// The lists' and the upload's source; a new data controller unless a test gives another.
    std::shared_ptr<CreateFolioAPI> API;

    /// A new view model over `modelObj` (an empty bank part when none) and the folio's id.
    void updateModel(std::optional<BankDetailsModel> modelObj, std::optional<std::string> folioId);

    /// The bank page, the last: the income page's tax status and the folio id each time, its view model once; collecting it completes the folio.
    void prepare(CreateFolioModel const& request) override;
    void collect(CreateFolioModel& request) override;
    rx::Observable<bool> validity() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    /// Shows the opening message the first time the page is on screen.
    void viewDidAppear(bool animated) override;

    void openActionSheet();
    void retryAction();
    void showUploadLabel(bool isUploaded, std::optional<std::string> const& withFileUrl);

    void didFinishPickingMediaWithInfo(ui::ImagePickerController& picker, ui::ImagePickerMediaInfo const& info) override;
    void imagePickerControllerDidCancel(ui::ImagePickerController& picker) override;
    void textFieldDidBeginEditing(ui::TextField& textField) override;
    void textFieldDidEndEditing(ui::TextField& textField) override;
    bool shouldChangeCharactersIn(ui::TextField& textField, ui::Range range, std::string const& replacementString) override;

    rx::DisposeBag disposeBag;

private:
    /// The upload's status row, the form's last, gives up its place while hidden.
    std::optional<CollapsingRows> statusRow_;
    /// Tells the wizard through the contract's stream.
    void tellValidity(bool valid);
    void updateAndBindViews();
    void dataBinding(std::string const& withImageUrl);
    void bindProperties();
    void subscribeProperties();
    void showAlert();
    void bankNameList();
    void accountTypeList();
    void payoutMechanismList();
    void updateChequeLeaf();
    /// The photo the saved folio names, from its address.
    void loadSavedChequeLeaf(std::string const& url);
    /// Shows the camera and caption while the box has no picture.
    void showChequeLeafPlaceholder();
    void openPicker(ui::ImagePickerControllerSourceType sourceType);

    bool isOpeningMessageShown = false;

    rx::Variable<bool> validity_ { false };
};

}
