#include "app/Modules/InitiateTransaction/STP/ViewModel/MakeSTPViewModel.h"

#include "app/Modules/InitiateTransaction/Common/View/DistributorOptionViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/SourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchDistributorOptionViewModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchSourceSchemeViewModel.h"
#include "app/Modules/InitiateTransaction/STP/DataController/MakeSTPTransactionAPI.h"
#include "app/Modules/InitiateTransaction/STP/View/STPTargetSchemeViewController.h"
#include "app/Modules/InitiateTransaction/STP/View/STPTransferOptionViewController.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPTargetSchemeViewModel.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPTransferOptionViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakeSTPViewModel::MakeSTPViewModel(std::optional<STPRequestModel> modelObj)
    : stpRequestModel(modelObj ? *modelObj : STPRequestModel::fromDict(Dict::object()).value_or(STPRequestModel {}))
{
}

MakeSTPViewModel::~MakeSTPViewModel() = default;

void MakeSTPViewModel::bind(Input const& input, std::shared_ptr<MakeSTPTransactionAPI> const& API)
{
    bindWizard(input, {
        .copyPage = [this] { updateMakeSTPRequestModel(); },
        .save = [this, API] { return API->saveSTPTransaction(stpRequestModel); },
        .transactionId = [this]() -> std::optional<std::string>& { return stpRequestModel.transactionId; },
    });
}

void MakeSTPViewModel::viewControllers()
{
    orderedViewControllers = std::vector<std::shared_ptr<ui::ViewController>> {
        instantiate<DistributorOptionViewController>(AppStoryboard::switchStory),
        instantiate<SourceSchemeViewController>(AppStoryboard::switchStory),
        instantiate<STPTargetSchemeViewController>(AppStoryboard::stpStory),
        instantiate<STPTransferOptionViewController>(AppStoryboard::stpStory),
    };
}

void MakeSTPViewModel::updateMakeSTPRequestModel()
{
    auto page = currentVC();
    if (auto distributor = std::dynamic_pointer_cast<DistributorOptionViewController>(page)) {
        stpRequestModel.distributorModel = distributor->viewModel
            ? std::optional<DistributorModel>(distributor->viewModel->distributorModel)
            : std::nullopt;
    } else if (auto source = std::dynamic_pointer_cast<SourceSchemeViewController>(page)) {
        stpRequestModel.sourceSchemeModel = source->viewModel
            ? std::optional<SourceSchemeModel>(source->viewModel->sourceSchemeModel())
            : std::nullopt;
    } else if (auto target = std::dynamic_pointer_cast<STPTargetSchemeViewController>(page)) {
        stpRequestModel.targetSchemeModel = target->viewModel
            ? std::optional<STPTargetSchemeModel>(target->viewModel->targetSchemeModel())
            : std::nullopt;
    } else if (auto transfer = std::dynamic_pointer_cast<STPTransferOptionViewController>(page)) {
        stpRequestModel.transferOptionModel = transfer->transferOptionViewModel
            ? std::optional<STPTransferOptionModel>(transfer->transferOptionViewModel->transferOptionModel)
            : std::nullopt;
    }
}

}
