// DTPTargetSchemeViewController.h - the DTP wizard's target-scheme page.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/TargetSchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/View/TargetSchemePage.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardPage.h"

#include <memory>
#include <optional>

namespace plenwick {

class DTPTargetSchemeViewModel;
class MakeDTPTransactionAPI;
struct DTPRequestModel;

/// The target comes from the scheme list; its DTP properties decide the dividend option:
/// reinvest or payout for an open-ended dividend scheme, payout alone for a closed-ended or an
/// ELSS one. Next waits for the properties of a named scheme. `prepare` gives it the distributor
/// flag and its view model (once, over the request's target).
class DTPTargetSchemeViewController : public TargetSchemePage, public WizardPage<DTPRequestModel> {
public:
    DTPTargetSchemeViewController();
    ~DTPTargetSchemeViewController() override;

    std::shared_ptr<DTPTargetSchemeViewModel> viewModel;
    /// Where the properties go.
    std::shared_ptr<MakeDTPTransactionAPI> API;

    void initViewModel(std::optional<TargetSchemeModel> modelObj);
    void viewDidLoad() override;

    void prepare(DTPRequestModel const& request) override;
    void collect(DTPRequestModel& request) override;
    rx::Observable<bool> validity() override;

    void didSelectScheme(SchemeModel const& scheme) override;

private:
    void dataBinding();
    void listTargetScheme();
    void schemeValidations();
};

}
