// STPReviewViewController.h - the STP or flex STP as entered, before the terms and the approval.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Common/View/TermsPopupDelegate.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPRequestModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>

namespace ui {
class Label;
}

namespace plenwick {

class BluishTextButton;
class MakeSTPTransactionAPI;
class STPReviewViewModel;
class TurquoiseBlueTextButton;

/// Four rows (distributor, source, target, transfer option). Save stores the review's copy;
/// Submit asks for the terms, then approves and opens the success screen.
class STPReviewViewController : public ui::ViewController,
                                public ui::TableViewDataSource,
                                public ui::TableViewDelegate,
                                public TermsPopupDelegate,
                                public ToastMessage {
public:
    STPReviewViewController();
    ~STPReviewViewController() override;

    ui::Label* headerLabel = nullptr;
    ui::TableView* tableView = nullptr;
    TurquoiseBlueTextButton* saveButton = nullptr;
    BluishTextButton* submitButton = nullptr;
    rx::DisposeBag disposeBag;
    std::shared_ptr<STPReviewViewModel> viewModel;
    /// Where the save and the approval go.
    std::shared_ptr<MakeSTPTransactionAPI> API;

    void initViewModel(std::optional<STPRequestModel> modelObj);
    void viewDidLoad() override;
    void setUpUI();
    void registerCell();
    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView&, ui::IndexPath indexPath) override;
    /// The cards at their laid-out height (nothing measures content here).
    double heightForRowAt(ui::TableView&, ui::IndexPath indexPath) override;

    void backAction();
    void cancelTaped();
    void cancel();
    void submitTapped();
    void agreeButtonClicked() override;
    void successView();

private:
    void dataBinding();
    void initiatTransaction();
};

}
