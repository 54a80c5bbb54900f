// SWPTransferOptionViewController.h - the SWP wizard's second page: how the money is withdrawn.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Common/View/TransferOptionPage.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardPage.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class MakeSWPTransactionAPI;
class SWPTransferOptionViewModel;
struct SWPRequestModel;

extern template class TransferOptionPage<SWPTransferOptionViewModel>;

/// The type buttons, frequency and day pickers, start and end dates in the month picker, and
/// the amount with its words. Every rule is the view model's; the page mirrors it, fetches the
/// scheme's limits on its first appearance after each `prepare` (each forward move of the
/// wizard), and tells whether Next may be enabled. `prepare` also gives it the source scheme and
/// its view model (once, over the request's part).
class SWPTransferOptionViewController : public TransferOptionPage<SWPTransferOptionViewModel>,
                                        public ToastMessage,
                                        public WizardPage<SWPRequestModel> {
public:
    SWPTransferOptionViewController();
    ~SWPTransferOptionViewController() override;

    std::optional<TransactType> transactionType;
    std::optional<std::string> schemeCode;
    bool isValidationAPICalled = false;
    /// Where the limits are asked for; a new data controller unless a test sets one.
    std::shared_ptr<MakeSWPTransactionAPI> API;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void prepare(SWPRequestModel const& request) override;
    void collect(SWPRequestModel& request) override;
    rx::Observable<bool> validity() override;

    void openCalendarView(bool isStartDate);

    void textFieldDidBeginEditing(ui::TextField& textField) override;

private:
    void dataBinding();
    void schemeValidations();
    void subscribeDaysAndDateProperties();
};

}
