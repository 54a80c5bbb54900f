// SwitchReviewViewController.h - the switch as entered, before the terms and the approval.
#pragma once

#include "app/Modules/InitiateTransaction/Redemption/View/RedemptionReviewScreen.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SwitchModel.h"

#include <memory>

namespace plenwick {

class MakeSwitchTransactionAPI;
class SwitchReviewViewModel;

/// Four rows: distributor, source scheme, target scheme and amount; Save, Submit, Back and
/// Cancel as every redemption review.
class SwitchReviewViewController : public RedemptionReviewScreen {
public:
    SwitchReviewViewController();
    ~SwitchReviewViewController() override;

    std::shared_ptr<SwitchReviewViewModel> viewModel;
    /// Where saves and approvals go.
    std::shared_ptr<MakeSwitchTransactionAPI> API;

    void initViewModel(std::optional<SwitchModel> model);
    void viewDidLoad() override;
    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView&, ui::IndexPath indexPath) override;
    /// Each row at its content's height; hidden lines take no place.
    double heightForRowAt(ui::TableView&, ui::IndexPath indexPath) override;

protected:
    /// The configured row: dequeued from `table`, or loaded alone when there is none.
    std::shared_ptr<ui::TableViewCell> reviewCell(ui::TableView* table, ui::IndexPath indexPath) const;
    std::optional<rx::Observable<StatusReply>> saveRequest() override;
    std::optional<rx::Observable<StatusReply>> approveRequest() override;
    std::optional<Outcome> outcome() const override;
    std::optional<TransactType> termsTransactionType() const override { return TransactType::switchTrans; }
};

}
