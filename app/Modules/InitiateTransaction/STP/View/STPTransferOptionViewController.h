// STPTransferOptionViewController.h - the STP wizard's last page: how the money moves.
#pragma once

#include "app/CustomViews/CustomPickerViewDelegate.h"
#include "app/Helper/Enums/FrequencyType.h"
#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/Enums/TransferOptionPickerType.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPTransferOptionModel.h"
#include "app/Modules/InitiateTransaction/STP/View/CustomCalendarViewDelegate.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>

namespace ui {
class Button;
class ImageView;
class Label;
class View;
}

namespace plenwick {

class CustomPickerView;
class CustomTextField;
class NextValidationProtocol;
class STPTransferOptionViewModel;

/// The type buttons (hidden for a flex STP), frequency and day pickers, start and end dates
/// (the day calendar for daily and weekly plans, the month picker for the others), the amount
/// with its words, and the count of a daily plan. Every rule is the view model's; the page
/// mirrors it, opens the calendars and tells `delegate` whether Next may be enabled.
class STPTransferOptionViewController : public ui::ViewController,
                                        public ui::TextFieldDelegate,
                                        public CustomPickerViewDelegate,
                                        public CustomCalendarViewDelegate {
public:
    STPTransferOptionViewController();
    ~STPTransferOptionViewController() override;

    ui::View* transferView = nullptr;
    ui::Button* fixedAmountButton = nullptr;
    ui::Button* capitalAppreciationButton = nullptr;
    CustomTextField* selectFrequencyTextField = nullptr;
    ui::View* selectDayView = nullptr;
    CustomTextField* selectDayTextField = nullptr;
    ui::View* startDayView = nullptr;
    CustomTextField* startDateTextField = nullptr;
    ui::View* endDayView = nullptr;
    CustomTextField* endDateTextField = nullptr;
    ui::Label* investmentLabelOption = nullptr;
    ui::ImageView* rupeeIconImgaeView = nullptr;
    CustomTextField* stpAmountTextField = nullptr;
    ui::Label* amountSpellLabel = nullptr;
    ui::View* numberOfInstallmentView = nullptr;
    CustomTextField* installmentTextField = nullptr;

    std::weak_ptr<NextValidationProtocol> delegate;
    std::shared_ptr<STPTransferOptionViewModel> transferOptionViewModel;
    rx::DisposeBag disposeBag;
    std::shared_ptr<CustomPickerView> const pickerView;
    TransferOptionPickerType pickerType = TransferOptionPickerType::none;
    bool isValid = false;
    TransactType transactionType = TransactType::stp;
    /// Set by the wizard: the target changed since the page was last shown.
    bool targetSchemeChanged = false;

    /// Gives the page its view model, once, and records the type.
    void initViewModel(std::optional<STPTransferOptionModel> model, TransactType transactType);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void setUpUI();
    void dataBinding();
    void dayOptionView(bool isHide);
    void dateView(bool isHide);
    void installmentView(bool isHide);
    /// The pickers' Done.
    void pickerViewDone();
    void openStartDateCalendar();
    void openEndDateCalendar();
    void openCalendarView(bool isStartDate, FrequencyType frequencyType);
    void openCustomCalendarView(bool isStartDate, FrequencyType frequencyType);
    void resignKeyboard();
    void resetField(bool isFixedAmount);

    void textFieldDidBeginEditing(ui::TextField& textField) override;
    int numberOfRowsInComponent() override;
    std::string titleForRow(int row) override;
    void selectedStartDate(std::optional<dispatch::Time> date) override;
    void selectedEndDate(std::optional<dispatch::Time> date) override;

private:
    void subscribeProperties();
    void subscribeDaysAndDateProperties();
    void setAmountRowHidden(bool hidden);
};

}
