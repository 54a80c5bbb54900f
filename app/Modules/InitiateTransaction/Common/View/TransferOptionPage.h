// TransferOptionPage.h - the screen half the plans' transfer-option pages (STP, SWP) share.
#pragma once

#include "app/Helper/Enums/FrequencyType.h"
#include "app/Modules/InitiateTransaction/Common/View/CustomCalendarViewDelegate.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Outlet.h"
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

class CustomTextField;

/// The type buttons, the frequency and day pickers, the start and end dates and the amount
/// with its words, mirrored from a plan's `ViewModel` (frequency and day lists, the type, the
/// dates, the validity). Its validity goes to `validity_` (the page contract's stream). The
/// flow's page binds its view model, adds what only it has, and instantiates the members with
/// `TransferOptionPageImpl.h`.
template<class ViewModel>
class TransferOptionPage : public ui::ViewController,
                           public ui::TextFieldDelegate,
                           public CustomCalendarViewDelegate {
public:
    TransferOptionPage();
    ~TransferOptionPage() override;

    ui::Outlet<ui::Button> fixedAmountButton { this, "fixedAmountButton" };
    ui::Outlet<ui::Button> capitalAppreciationButton { this, "capitalAppreciationButton" };
    ui::Outlet<CustomTextField> selectFrequencyTextField { this, "selectFrequencyTextField" };
    ui::Outlet<CustomTextField> selectDayTextField { this, "selectDayTextField" };
    ui::Outlet<CustomTextField> startDateTextField { this, "startDateTextField" };
    ui::Outlet<CustomTextField> endDateTextField { this, "endDateTextField" };
    ui::Outlet<ui::Label> investmentLabelOption { this, "investmentLabelOption" };
    ui::Outlet<ui::ImageView> rupeeIconImgaeView { this, "rupeeIconImgaeView" };
    ui::Outlet<CustomTextField> stpAmountTextField { this, "stpAmountTextField" };
    ui::Outlet<ui::Label> amountSpellLabel { this, "amountSpellLabel" };

    std::shared_ptr<ViewModel> transferOptionViewModel;
    rx::DisposeBag disposeBag;
    bool isValid = false;

    /// The Done of `field`'s picker: the chosen row becomes the view model's day or frequency.
    void pickerViewDone(ui::TextField* field);
    void resignKeyboard();
    /// Shows the type chosen and empties the frequency and day.
    void resetField(bool isFixedAmount);

    void selectedStartDate(std::optional<dispatch::Time> date) override;
    void selectedEndDate(std::optional<dispatch::Time> date) override;

protected:
    /// Tells the wizard `isValid` through the page contract's stream.
    void reportValidity();
    /// The page answers the fields; frequency and day each open their own picker.
    void connectPickerFields();
    /// The saved type and frequency, before the view model is bound.
    void showSavedType();
    /// The saved amount, once the view model is bound.
    void showSavedAmount();
    void setAmountRowHidden(bool hidden);
    /// Each verdict under `field` (kept running without one).
    void showWarnings(rx::Observable<ValidationResult> const& verdicts, CustomTextField* field);
    /// The words, the type buttons, the amount field and Next.
    void subscribeProperties();
    /// Empties both dates, enabling the start (and the end, when given) as said.
    void emptyDates(bool startEnabled, std::optional<bool> endEnabled);
    /// A new day empties the dates, a new start the end; the chosen dates are shown.
    void subscribeDates();
    /// Shows the current frequencies or days on that field's picker; false for any other field.
    bool beginPickerEditing(ui::TextField& textField);
    /// The month/year calendar for the start or end date, within the view model's window.
    void presentMonthCalendar(bool isStartDate, FrequencyType frequencyType);

    /// Each validity told, for the page contract's `validity()`.
    rx::Variable<bool> validity_ { false };
};

}
