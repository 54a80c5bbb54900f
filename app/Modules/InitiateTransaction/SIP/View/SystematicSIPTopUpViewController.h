// SystematicSIPTopUpViewController.h - the top-up of a running SIP: the top-up form, the
// folio's one-time mandate, and Submit on to the review.
#pragma once

#include "app/CustomViews/CustomPickerViewDelegate.h"
#include "app/Helper/Enums/FrequencyType.h"
#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Common/Model/BankNameModel.h"
#include "app/Modules/InitiateTransaction/Common/View/CustomCalendarViewDelegate.h"
#include "app/Modules/InitiateTransaction/SIP/View/SIPTopUpViewDelegate.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <vector>

namespace ui {
class Button;
class ScrollView;
class View;
}

namespace plenwick {

class BluishTextButton;
class CustomPickerView;
class CustomTextField;
class LightContentLabel;
class MakePurchaseTransactionAPI;
class MakeSIPTransactionAPI;
class OTMSIPTopUpViewModel;
class SIPTopUpView;
class SystematicCornerSIPViewModel;
struct SCListTableCellViewModel;

/// The opener calls `updateTransactionData` before the view loads. The screen sends only the
/// scheme validation and the mandate list; the review sends the top-up.
class SystematicSIPTopUpViewController : public ui::ViewController,
                                         public ToastMessage,
                                         public CustomPickerViewDelegate,
                                         public CustomCalendarViewDelegate,
                                         public SIPTopUpViewDelegate {
public:
    SystematicSIPTopUpViewController();
    ~SystematicSIPTopUpViewController() override;

    ui::Outlet<ui::ScrollView> scrollView { this, "scrollView" };
    ui::Outlet<ui::View> sipTopUpContainerView { this, "sipTopUpContainerView" };
    ui::Outlet<ui::View> bankSectionView { this, "bankSectionView" };
    ui::Outlet<CustomTextField> selectBankTextField { this, "selectBankTextField" };
    ui::Outlet<ui::View> otmView { this, "otmView" };
    ui::Outlet<ui::View> accNumberView { this, "accNumberView" };
    ui::Outlet<LightContentLabel> otmAmountLabel { this, "otmAmountLabel" };
    ui::Outlet<LightContentLabel> otmNumberLabel { this, "otmNumberLabel" };
    ui::Outlet<LightContentLabel> otmExpDateLabel { this, "otmExpDateLabel" };
    ui::Outlet<BluishTextButton> submitButton { this, "submitButton" };

    std::shared_ptr<SystematicCornerSIPViewModel> scSIPViewModel;
    std::shared_ptr<OTMSIPTopUpViewModel> otmViewModel;
    std::shared_ptr<SIPTopUpView> sipTopUpView;
    std::shared_ptr<CustomPickerView> pickerView;
    std::optional<std::vector<BankNameViewModel>> otmBankList;
    /// Where the look-ups go.
    std::shared_ptr<MakeSIPTransactionAPI> sipAPI;
    std::shared_ptr<MakePurchaseTransactionAPI> purchaseAPI;

    void updateTransactionData(SCListTableCellViewModel const& cellViewModel, TransactType transactType);
    void bankSelected();
    void cancelSelected();
    void submitButtonClicked();
    void backButtonClicked();
    void cancelTaped();
    void openCustomCalendarView(bool isStartDate, FrequencyType frequencyType);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    /// Sizes the form's place to the `height` its shown rows take; the mandate follows.
    void fitFormHeight(double height);
    void textFieldBeginEditing() override;
    void sipTopUpUIUpdate() override;
    void selectedStartDate(std::optional<dispatch::Time> date) override;
    void selectedEndDate(std::optional<dispatch::Time> date) override;
    int numberOfRowsInComponent() override;
    std::string titleForRow(int row) override;

private:
    void dataBinding();
    void fetchSchemeRules();
    void fetchOTMBankList();
    void layoutSections();

    /// A named mandate is applied (the OTM view model's verdict).
    bool isValid = false;

    rx::DisposeBag disposeBag;
};

/// Registers the screen as the plan list's top-up form.
void registerSystematicSIPTopUpScreen();

}
