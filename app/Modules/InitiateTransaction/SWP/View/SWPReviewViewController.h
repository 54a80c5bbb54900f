// SWPReviewViewController.h - the SWP as entered, before the terms and the approval.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/SWP/Model/SWPRequestModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>

namespace ui {
class Label;
}

namespace plenwick {

class BluishTextButton;
class MakeSWPTransactionAPI;
class SWPReviewViewModel;
class TurquoiseBlueTextButton;

/// Three rows (withdrawal scheme, transfer option, payout bank). Save stores the review's copy;
/// Submit asks for the terms, then approves and opens the success screen.
class SWPReviewViewController : public ui::ViewController,
                                public ui::TableViewDataSource,
                                public ui::TableViewDelegate,
                                public ToastMessage {
public:
    SWPReviewViewController();
    ~SWPReviewViewController() override;

    ui::Outlet<ui::TableView> tableView { this, "tableView" };
    ui::Outlet<TurquoiseBlueTextButton> saveButton { this, "saveButton" };
    ui::Outlet<BluishTextButton> submitButton { this, "submitButton" };
    rx::DisposeBag disposeBag;
    std::shared_ptr<SWPReviewViewModel> viewModel;
    /// Where the save and the approval go.
    std::shared_ptr<MakeSWPTransactionAPI> API;

    void initViewModel(std::optional<SWPRequestModel> modelObj);
    void viewDidLoad() override;
    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView&, ui::IndexPath indexPath) override;
    /// Each card at the height of what it shows.
    double heightForRowAt(ui::TableView&, ui::IndexPath indexPath) override;

    void backAction();
    void cancelTaped();
    void cancel();
    void submitTapped();
    void agreeButtonClicked();
    void successView();

private:
    void dataBinding();
    void initiatTransaction();
    std::shared_ptr<ui::TableViewCell> reviewCell(ui::TableView* table, ui::IndexPath indexPath);
};

}
