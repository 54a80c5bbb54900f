// STPTransferOptionViewController.h - the STP wizard's last page: how the money moves.
#pragma once

#include "app/Helper/Enums/FrequencyType.h"
#include "app/Helper/Enums/TransactType.h"
#include "app/Modules/InitiateTransaction/Common/View/TransferOptionPage.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardPage.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPSchemeValidationModel.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPTransferOptionModel.h"
#include "platform/ui/Outlet.h"

#include <functional>
#include <memory>
#include <optional>

namespace ui {
class View;
}

namespace plenwick {

class STPTransferOptionViewModel;
struct STPRequestModel;

extern template class TransferOptionPage<STPTransferOptionViewModel>;

/// The type buttons (hidden for a flex STP), frequency and day pickers, start and end dates
/// (the day calendar for daily and weekly plans, the month picker for the others), the amount
/// with its words, and the count of a daily plan. Every rule is the view model's; the page
/// mirrors it, opens the calendars and tells whether Next may be enabled. `prepare` gives it its
/// view model (once, over the request's part and type) with the target's limits.
class STPTransferOptionViewController : public TransferOptionPage<STPTransferOptionViewModel>,
                                        public WizardPage<STPRequestModel> {
public:
    STPTransferOptionViewController();
    ~STPTransferOptionViewController() override;

    ui::Outlet<ui::View> transferView { this, "transferView" };
    ui::Outlet<ui::View> selectDayView { this, "selectDayView" };
    ui::Outlet<ui::View> startDayView { this, "startDayView" };
    ui::Outlet<ui::View> endDayView { this, "endDayView" };
    ui::Outlet<ui::View> numberOfInstallmentView { this, "numberOfInstallmentView" };
    ui::OptionalOutlet<CustomTextField> installmentTextField { this, "installmentTextField" };

    TransactType transactionType = TransactType::stp;
    /// The target changed since the page was last shown (from `targetSchemeTaken` in `prepare`).
    bool targetSchemeChanged = false;
    /// The target page's limits, and whether it took a scheme since last asked (true when there
    /// is no target page); set with the page list.
    std::function<std::optional<STPSchemeValidationModel>()> targetLimits;
    std::function<bool()> targetSchemeTaken;

    /// Gives the page its view model, once, and records the type.
    void initViewModel(std::optional<STPTransferOptionModel> model, TransactType transactType);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void prepare(STPRequestModel const& request) override;
    void collect(STPRequestModel& request) override;
    rx::Observable<bool> validity() override;

    void setUpUI();
    void dataBinding();
    void dayOptionView(bool isHide);
    void dateView(bool isHide);
    void installmentView(bool isHide);
    void openStartDateCalendar();
    void openEndDateCalendar();
    void openCalendarView(bool isStartDate, FrequencyType frequencyType);
    void openCustomCalendarView(bool isStartDate, FrequencyType frequencyType);

    void textFieldDidBeginEditing(ui::TextField& textField) override;

private:
    void subscribeDaysAndDateProperties();
};

}
