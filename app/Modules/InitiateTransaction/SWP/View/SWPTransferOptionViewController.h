// SWPTransferOptionViewController.h - the SWP wizard's second page: how the money is withdrawn.
#pragma once

#include "app/CustomViews/CustomPickerViewDelegate.h"
#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/Enums/TransferOptionPickerType.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/STP/View/CustomCalendarViewDelegate.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
class ImageView;
class Label;
}

namespace plenwick {

class CustomPickerView;
class CustomTextField;
class MakeSWPTransactionAPI;
class NextValidationProtocol;
class SWPTransferOptionViewModel;

/// The type buttons, frequency and day pickers, start and end dates in the month picker, and
/// the amount with its words. Every rule is the view model's; the page mirrors it, fetches the
/// scheme's limits on its first appearance after each forward move of the wizard, and tells
/// `delegate` whether Next may be enabled.
class SWPTransferOptionViewController : public ui::ViewController,
                                        public ui::TextFieldDelegate,
                                        public CustomPickerViewDelegate,
                                        public CustomCalendarViewDelegate,
                                        public ToastMessage {
public:
    SWPTransferOptionViewController();
    ~SWPTransferOptionViewController() override;

    ui::Button* fixedAmountButton = nullptr;
    ui::Button* capitalAppreciationButton = nullptr;
    CustomTextField* selectFrequencyTextField = nullptr;
    CustomTextField* startDateTextField = nullptr;
    CustomTextField* endDateTextField = nullptr;
    CustomTextField* stpAmountTextField = nullptr;
    ui::Label* investmentLabelOption = nullptr;
    CustomTextField* selectDayTextField = nullptr;
    ui::ImageView* rupeeIconImgaeView = nullptr;
    ui::Label* amountSpellLabel = nullptr;

    std::weak_ptr<NextValidationProtocol> delegate;
    std::shared_ptr<SWPTransferOptionViewModel> transferOptionViewModel;
    rx::DisposeBag disposeBag;
    std::shared_ptr<CustomPickerView> const pickerView;
    TransferOptionPickerType pickerType = TransferOptionPickerType::none;
    bool isValid = false;
    std::optional<TransactType> transactionType;
    std::optional<std::string> schemeCode;
    bool isValidationAPICalled = false;
    /// Where the limits are asked for; a new data controller unless a test sets one.
    std::shared_ptr<MakeSWPTransactionAPI> API;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void pickerViewDone();
    void openCalendarView(bool isStartDate);
    void resignKeyboard();
    void resetField(bool isFixedAmount);

    void textFieldDidBeginEditing(ui::TextField& textField) override;
    int numberOfRowsInComponent() override;
    std::string titleForRow(int row) override;
    void selectedStartDate(std::optional<dispatch::Time> date) override;
    void selectedEndDate(std::optional<dispatch::Time> date) override;

private:
    void dataBinding();
    void schemeValidations();
    void subscribeProperties();
    void subscribeDaysAndDateProperties();
    void setAmountRowHidden(bool hidden);
};

}
