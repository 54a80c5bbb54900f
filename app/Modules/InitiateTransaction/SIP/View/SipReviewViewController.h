// SipReviewViewController.h - the SIP as entered, before the terms and the approval.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Common/View/TermsPopupDelegate.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class BluishTextButton;
class MakeSIPTransactionAPI;
class SipReviewViewModel;
struct SipRequestModel;
class TurquoiseBlueTextButton;

/// Distributor, folio, scheme, instalments, mandate and (with one) the top-up. Save stores the
/// review's copy; Submit asks for the SIP terms, then approves, and an approved SIP ends on the
/// biller instructions ("EC") or the confirmation.
class SipReviewViewController : public ui::ViewController,
                                public ui::TableViewDataSource,
                                public ui::TableViewDelegate,
                                public TermsPopupDelegate,
                                public ToastMessage {
public:
    SipReviewViewController();
    ~SipReviewViewController() override;

    ui::TableView* tableView = nullptr;
    TurquoiseBlueTextButton* saveButton = nullptr;
    BluishTextButton* submitButton = nullptr;
    std::shared_ptr<SipReviewViewModel> viewModel;
    /// Where saves and approvals go.
    std::shared_ptr<MakeSIPTransactionAPI> API;

    void initViewModel(std::optional<SipRequestModel> const& modelObj);
    void registerCell();
    void backAction();
    void cancelTaped();
    void cancel();
    void submitTapped();
    void successView(std::optional<std::string> const& srnNo);

    void viewDidLoad() override;
    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView&, ui::IndexPath indexPath) override;
    double heightForRowAt(ui::TableView&, ui::IndexPath indexPath) override;
    void agreeButtonClicked() override;

private:
    void dataBinding();
    void initiatTransaction();

    rx::DisposeBag disposeBag;
};

}
