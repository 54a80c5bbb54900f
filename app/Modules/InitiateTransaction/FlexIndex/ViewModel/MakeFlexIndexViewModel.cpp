#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/MakeFlexIndexViewModel.h"

#include "app/Modules/InitiateTransaction/Common/View/DistributorOptionViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/SourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchDistributorOptionViewModel.h"
#include "app/Modules/InitiateTransaction/FlexIndex/DataController/MakeFlexIndexTransactionAPI.h"
#include "app/Modules/InitiateTransaction/FlexIndex/View/FlexIndexInvestmentViewController.h"
#include "app/Modules/InitiateTransaction/FlexIndex/View/FlexIndexTargetViewController.h"
#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/FlexIndexInvestmentViewModel.h"
#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/FlexIndexTargetViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakeFlexIndexViewModel::MakeFlexIndexViewModel(std::optional<FlexIndexRequestModel> modelObj)
    : flexIndexRequestModel(modelObj ? *modelObj : FlexIndexRequestModel::fromDict(Dict::object()).value_or(FlexIndexRequestModel {}))
{
}

MakeFlexIndexViewModel::~MakeFlexIndexViewModel() = default;

void MakeFlexIndexViewModel::bind(Input const& input, std::shared_ptr<MakeFlexIndexTransactionAPI> const& API)
{
    bindWizard(input, {
        .copyPage = [this] { updateMakeSWPRequestModel(); },
        .save = [this, API] { return API->saveFlexIndexTransaction(flexIndexRequestModel); },
        .transactionId = [this]() -> std::optional<std::string>& { return flexIndexRequestModel.transactionId; },
    });
}

void MakeFlexIndexViewModel::viewControllers()
{
    orderedViewControllers = std::vector<std::shared_ptr<ui::ViewController>> {
        instantiate<DistributorOptionViewController>(AppStoryboard::switchStory),
        instantiate<SourceSchemeViewController>(AppStoryboard::switchStory),
        instantiate<FlexIndexTargetViewController>(AppStoryboard::flexIndex),
        instantiate<FlexIndexInvestmentViewController>(AppStoryboard::flexIndex),
    };
}

void MakeFlexIndexViewModel::updateMakeSWPRequestModel()
{
    auto page = currentVC();
    auto& request = flexIndexRequestModel;
    if (auto distributor = std::dynamic_pointer_cast<DistributorOptionViewController>(page)) {
        request.distributorModel = distributor->viewModel
            ? std::optional<DistributorModel>(distributor->viewModel->distributorModel)
            : std::nullopt;
    } else if (auto source = std::dynamic_pointer_cast<SourceSchemeViewController>(page)) {
        request.sourceSchemeModel = source->viewModel
            ? std::optional<SourceSchemeModel>(source->viewModel->sourceSchemeModel())
            : std::nullopt;
    } else if (auto target = std::dynamic_pointer_cast<FlexIndexTargetViewController>(page)) {
        request.purchaseSchemeModel = target->viewModel
            ? std::optional<PurchaseSchemeModel>(target->viewModel->purchaseSchemeModel)
            : std::nullopt;
    } else if (auto investment = std::dynamic_pointer_cast<FlexIndexInvestmentViewController>(page)) {
        request.flexIndexInvestmentModel = investment->viewModel
            ? investment->viewModel->flexIndexInvestmentModel
            : std::nullopt;
    }
}

}
