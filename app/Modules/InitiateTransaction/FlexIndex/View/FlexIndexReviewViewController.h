// FlexIndexReviewViewController.h - the flex-index plan as entered, before the terms and the registration.
#pragma once

#include "app/Modules/InitiateTransaction/Common/View/TransactionReviewHost.h"
#include "app/Modules/InitiateTransaction/FlexIndex/Model/FlexIndexRequestModel.h"

#include <memory>
#include <optional>

namespace plenwick {

class FlexIndexReviewViewModel;
class MakeFlexIndexTransactionAPI;

/// Four rows (distributor, source, target, investment). Save stores the review's copy; Submit
/// asks for the terms, registers the plan and ends on the success screen.
class FlexIndexReviewViewController : public TransactionReviewHost {
public:
    FlexIndexReviewViewController();
    ~FlexIndexReviewViewController() override;

    std::shared_ptr<FlexIndexReviewViewModel> viewModel;
    /// Where the save and the registration go.
    std::shared_ptr<MakeFlexIndexTransactionAPI> API;

    /// The review's own copy of the request (an empty one when none is given).
    void initViewModel(std::optional<FlexIndexRequestModel> const& modelObj);
    void registerCell();
    void successView();

    void viewDidLoad() override;
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView&, ui::IndexPath indexPath) override;
    /// Each row as high as what it shows.
    double heightForRowAt(ui::TableView&, ui::IndexPath indexPath) override;

protected:
    void initiatTransaction() override;

private:
    /// The configured cell of a row: dequeued from `table`, else loaded on its own to measure.
    std::shared_ptr<ui::TableViewCell> reviewCell(ui::TableView* table, ui::IndexPath indexPath);
    void dataBinding();
};

}
