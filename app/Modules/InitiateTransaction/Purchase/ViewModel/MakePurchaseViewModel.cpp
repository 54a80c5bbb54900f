#include "app/Modules/InitiateTransaction/Purchase/ViewModel/MakePurchaseViewModel.h"

#include "app/Modules/InitiateTransaction/Common/View/DistributorOptionViewController.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchDistributorOptionViewModel.h"
#include "app/Modules/InitiateTransaction/Purchase/DataController/MakePurchaseTransactionAPI.h"
#include "app/Modules/InitiateTransaction/Purchase/View/PurchaseSchemeViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PurchaseSchemeViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakePurchaseViewModel::MakePurchaseViewModel(std::optional<PurchaseRequestModel> modelObj)
    : requestModel(modelObj ? *modelObj : PurchaseRequestModel::fromDict(Dict::object()).value_or(PurchaseRequestModel {}))
{
}

MakePurchaseViewModel::~MakePurchaseViewModel() = default;

void MakePurchaseViewModel::bind(Input const& input, std::shared_ptr<MakePurchaseTransactionAPI> const& API)
{
    bindWizard(input, {
        .copyPage = [this] { updateMakeSWPRequestModel(); },
        .save = [this, API] { return API->savePurchaseTransaction(requestModel); },
        .transactionId = [this]() -> std::optional<std::string>& { return requestModel.transactionId; },
    });
}

void MakePurchaseViewModel::viewControllers()
{
    orderedViewControllers = std::vector<std::shared_ptr<ui::ViewController>> {
        instantiate<DistributorOptionViewController>(AppStoryboard::switchStory),
        instantiate<PurchaseSchemeViewController>(AppStoryboard::purchase),
    };
}

void MakePurchaseViewModel::updateMakeSWPRequestModel()
{
    auto page = currentVC();
    if (auto distributor = std::dynamic_pointer_cast<DistributorOptionViewController>(page)) {
        requestModel.distributorModel = distributor->viewModel
            ? std::optional<DistributorModel>(distributor->viewModel->distributorModel)
            : std::nullopt;
    } else if (auto scheme = std::dynamic_pointer_cast<PurchaseSchemeViewController>(page)) {
        requestModel.purchaseSchemeModel = scheme->viewModel
            ? std::optional<PurchaseSchemeModel>(scheme->viewModel->purchaseSchemeModel)
            : std::nullopt;
    }
}

bool MakePurchaseViewModel::isLiquidTargetScheme() const
{
    if (!orderedViewControllers)
        return false;
    for (auto const& page : *orderedViewControllers) {
        if (auto scheme = std::dynamic_pointer_cast<PurchaseSchemeViewController>(page))
            return scheme->viewModel && scheme->viewModel->purchaseSchemeModel.schemeType == std::optional<std::string>("LIQUID");
    }
    return false;
}

}
