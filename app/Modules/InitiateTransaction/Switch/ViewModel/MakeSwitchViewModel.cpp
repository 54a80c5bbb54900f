#include "app/Modules/InitiateTransaction/Switch/ViewModel/MakeSwitchViewModel.h"

#include "app/Modules/InitiateTransaction/Common/View/DistributorOptionViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/SourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchDistributorOptionViewModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchSourceSchemeViewModel.h"
#include "app/Modules/InitiateTransaction/Switch/DataController/MakeSwitchTransactionAPI.h"
#include "app/Modules/InitiateTransaction/Switch/View/SelectAmountViewController.h"
#include "app/Modules/InitiateTransaction/Switch/View/TargetSchemeViewController.h"
#include "app/Modules/InitiateTransaction/Switch/ViewModel/SelectAmountViewModel.h"
#include "app/Modules/InitiateTransaction/Switch/ViewModel/SwitchTargetSchemeViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakeSwitchViewModel::MakeSwitchViewModel(std::optional<SwitchModel> modelObj)
    : switchRequestModel(modelObj ? *modelObj : SwitchModel::fromDict(Dict::object()).value_or(SwitchModel {}))
{
}

MakeSwitchViewModel::~MakeSwitchViewModel() = default;

void MakeSwitchViewModel::bind(Input const& input, std::shared_ptr<MakeSwitchTransactionAPI> const& API)
{
    bindWizard(input, {
        .copyPage = [this] { updateSwitchRequestModel(); },
        .save = [this, API] { return API->saveSwitch(switchRequestModel); },
        .transactionId = [this]() -> std::optional<std::string>& { return switchRequestModel.transactionId; },
    });
}

void MakeSwitchViewModel::viewControllers()
{
    orderedViewControllers = std::vector<std::shared_ptr<ui::ViewController>> {
        instantiate<DistributorOptionViewController>(AppStoryboard::switchStory),
        instantiate<SourceSchemeViewController>(AppStoryboard::switchStory),
        instantiate<TargetSchemeViewController>(AppStoryboard::switchStory),
        instantiate<SelectAmountViewController>(AppStoryboard::switchStory),
    };
}

void MakeSwitchViewModel::updateSwitchRequestModel()
{
    auto page = currentVC();
    if (auto distributor = std::dynamic_pointer_cast<DistributorOptionViewController>(page)) {
        switchRequestModel.distributorModel = distributor->viewModel
            ? std::optional<DistributorModel>(distributor->viewModel->distributorModel)
            : std::nullopt;
    } else if (auto source = std::dynamic_pointer_cast<SourceSchemeViewController>(page)) {
        switchRequestModel.sourceSchemeModel = source->viewModel
            ? std::optional<SourceSchemeModel>(source->viewModel->sourceSchemeModel())
            : std::nullopt;
    } else if (auto target = std::dynamic_pointer_cast<TargetSchemeViewController>(page)) {
        switchRequestModel.targetSchemeModel = target->viewModel
            ? std::optional<TargetSchemeModel>(target->viewModel->targetSchemeModel())
            : std::nullopt;
    } else if (auto amount = std::dynamic_pointer_cast<SelectAmountViewController>(page)) {
        switchRequestModel.selectAmountModel = amount->viewModel
            ? std::optional<SelectAmountModel>(amount->viewModel->selectAmountModel)
            : std::nullopt;
    }
}

bool MakeSwitchViewModel::isLiquidTargetScheme() const
{
    if (!orderedViewControllers)
        return false;
    for (auto const& page : *orderedViewControllers) {
        if (auto target = std::dynamic_pointer_cast<TargetSchemeViewController>(page))
            return target->viewModel && target->viewModel->targetSchemeModel().schemeType == std::optional<std::string>("LIQUID");
    }
    return false;
}

}
