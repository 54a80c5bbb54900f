// SipInstallmentViewController.h - the SIP wizard's instalment page: frequency, amount, dates,
// the optional top-up and the mandate that pays the instalments.
#pragma once

#include "app/Helper/Enums/FrequencyType.h"
#include "app/Modules/InitiateTransaction/Common/View/CustomCalendarViewDelegate.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardPage.h"
#include "app/Modules/InitiateTransaction/SIP/Model/NonBusinessDaysModel.h"
#include "app/Modules/InitiateTransaction/SIP/Model/SipSchemeValidationModel.h"
#include "app/Modules/InitiateTransaction/SIP/View/SIPTopUpViewDelegate.h"
#include "app/Modules/InitiateTransaction/SIP/View/SipPaymentSectionController.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/DateRangePickerViewController.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Button;
class DatePicker;
class Label;
class LayoutConstraint;
class ScrollView;
class StackView;
class View;
}

namespace plenwick {

class CustomTextField;
class DarkContentLabel;
class LightContentLabel;
class SIPTopUpView;
class SipInstallmentViewModel;
struct SipRequestModel;

/// What the month/year picker is choosing.
enum class CalenderSelection {
    capDate,
    endDate,
};

/// A view over the instalment and payment view models it makes in `prepare` (once, from the
/// request's parts; each `prepare` hands them the folio, the scheme and its limits, and a
/// return from the scheme page fetches the scheme's dates again and judges the amount and dates
/// the page shows under them). It forwards every action, mirrors their values, fetches the scheme's
/// non-business dates and both bank lists, opens the date pickers, hosts the top-up form and
/// runs its checks. Next is reported as one validity after every event: instalment valid,
/// payment valid, and the top-up off or complete and passing its checks.
class SipInstallmentViewController : public SipPaymentSectionController,
                                     public ui::TextFieldDelegate,
                                     public CustomCalendarViewDelegate,
                                     public SIPTopUpViewDelegate,
                                     public ui::DateRangePickerViewControllerDelegate,
                                     public WizardPage<SipRequestModel> {
public:
    SipInstallmentViewController();
    ~SipInstallmentViewController() override;

    ui::Outlet<ui::View> sipTopUpButtonConatinerView { this, "sipTopUpButtonConatinerView" };
    ui::Outlet<ui::Button> sipTopUp { this, "sipTopUp" };
    ui::Outlet<ui::Button> monthlyButton { this, "monthlyButton" };
    ui::Outlet<ui::Button> quaterButton { this, "quaterButton" };
    ui::Outlet<ui::Button> dailyButton { this, "dailyButton" };
    ui::Outlet<CustomTextField> investmentAmountTextField { this, "investmentAmountTextField" };
    ui::Outlet<CustomTextField> startMonthTextField { this, "startMonthTextField" };
    ui::Outlet<CustomTextField> endDateTextField { this, "endDateTextField" };
    ui::Outlet<ui::Button> defaultEndDateButton { this, "defaultEndDateButton" };
    ui::Outlet<DarkContentLabel> amountSpellLabel { this, "amountSpellLabel" };
    ui::Outlet<ui::View> sipTopUpContainerView { this, "sipTopUpContainerView" };
    ui::Outlet<ui::LayoutConstraint> sipTopUPViewHeightConstatnt { this, "sipTopUPViewHeightConstatnt" };
    ui::Outlet<LightContentLabel> instructionType { this, "instructionType" };
    /// The page scrolls; the sections below the top-up follow its container's height.
    ui::Outlet<ui::ScrollView> scrollView { this, "scrollView" };
    ui::Outlet<ui::View> paymentSectionView { this, "paymentSectionView" };

    std::shared_ptr<SipInstallmentViewModel> viewModel;
    std::shared_ptr<ui::DatePicker> datePicker;
    bool isValid = false;
    std::shared_ptr<SIPTopUpView> sipTopUpView;
    CalenderSelection calenderFor = CalenderSelection::endDate;
    bool isSipTopUpValid = true;
    bool isStartDateSelected = true;
    std::optional<NonBusinessDaysModel> nonBusinessDates;

    /// The scheme page's SIP limits; set with the page list.
    std::function<std::optional<SipSchemeValidationModel>()> schemeLimits;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillLayoutSubviews() override;

    void prepare(SipRequestModel const& request) override;
    void collect(SipRequestModel& request) override;
    rx::Observable<bool> validity() override;

    void fetchNonBusinessDatesList(std::optional<std::string> const& schemeCode);
    void dailyInfoAction();
    void resetDateField();
    void startDateDoneAction();
    void startDateCancelAction();
    void dailyEndDateDoneAction();
    void dailyEndDateCancelAction();

    // The top-up section.
    void sipTopButtonClicked(ui::Button& sender);
    void showSIPTopUp();
    void sipTopUpEnableInCaseOfQuaterly();
    void textFieldBeginEditing() override;
    void sipTopUpUIUpdate() override;

    bool textFieldShouldBeginEditing(ui::TextField& textField) override;
    void textFieldDidBeginEditing(ui::TextField& textField) override;
    void selectedStartDate(std::optional<dispatch::Time> date) override;
    void selectedEndDate(std::optional<dispatch::Time> date) override;
    void didPickStartDate(ui::DateRangePickerViewController& picker, dispatch::Time date) override;
    void didCancelOrDone(ui::DateRangePickerViewController& picker) override;

    /// The validity Next follows (also what every report sends).
    bool pageIsValid();

protected:
    void paymentModeChosen() override;
    void otmOptionShown(bool any) override;
    std::string refusedMandate(BankNameModel const& bank) const override;
    void mandateShown(BankNameModel const& bank) override;
    rx::Observable<OTMBankListReply> otmListRequest() override;
    /// The page keeps quiet about a failed mandate list: the OTM option just stays off.
    void otmListFailed(std::string const&) override { }
    void paymentValidityChanged() override { report(); }

private:
    void setUpView();
    void dataBinding();
    void subscribeProperties();
    void subscribeDateProperties();
    void subscribeValidationProperty();
    void dailyTapped(bool selected, bool wasSelected);
    void monthlyOrQuarterlyTapped(bool selected, ui::Button* tapped, ui::Button* other, bool wasSelected);
    /// The daily SIP's payment: OTM only, e-mandate disabled, no bank yet.
    void applyDailyPayment(bool daily);
    void resetField();
    /// After a frequency tap: the field's text judged again under the frequency now chosen.
    void frequencyApplied();
    void openEndDateCalendar();
    void openCalenderFor(dispatch::Time minimumDate, dispatch::Time maximumDate);
    void openCustomCalendarView(bool isStartDate, FrequencyType frequencyType);
    void sendTopUpSwitch();
    void report();
    /// The page shown again: its amount and dates judged by every rule that reads them.
    void judgeShownInstalments();
    /// Runs the top-up checks, shows them under the form's fields and keeps the outcome.
    bool checkTopUp(bool show);
    void layoutSections();
    /// The top-up's place: none for a daily SIP or a short quarterly one, else the form's rows
    /// with their warnings.
    double topUpHeight() const;
    /// Gives the top-up its height again (the form's warnings came or went).
    void fitTopUp();
    std::string frequencyCode() const;
    std::string paymentCode() const;

    bool isLoaded_ = false;
    /// The scene's places of the top-up's switch row and area, and the gap above the mandate.
    double switchRowTop_ = 0;
    double topUpTop_ = 0;
    double paymentGap_ = 0;
    /// Each validity reported, for `validity()`.
    rx::Variable<bool> validity_ { false };
};

}
