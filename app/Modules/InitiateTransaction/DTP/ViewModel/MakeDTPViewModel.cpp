#include "app/Modules/InitiateTransaction/DTP/ViewModel/MakeDTPViewModel.h"

#include "app/Modules/InitiateTransaction/Common/View/DistributorOptionViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/SourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchDistributorOptionViewModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchSourceSchemeViewModel.h"
#include "app/Modules/InitiateTransaction/DTP/DataController/MakeDTPTransactionAPI.h"
#include "app/Modules/InitiateTransaction/DTP/View/DTPTargetSchemeViewController.h"
#include "app/Modules/InitiateTransaction/DTP/ViewModel/DTPTargetSchemeViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakeDTPViewModel::MakeDTPViewModel(std::optional<DTPRequestModel> modelObj)
    : dtpRequestModel(modelObj ? *modelObj : DTPRequestModel::fromDict(Dict::object()).value_or(DTPRequestModel {}))
{
}

MakeDTPViewModel::~MakeDTPViewModel() = default;

void MakeDTPViewModel::bind(Input const& input, std::shared_ptr<MakeDTPTransactionAPI> const& API)
{
    bindWizard(input, {
        .copyPage = [this] { updateMakeDTPRequestModel(); },
        .save = [this, API] { return API->saveDTPTransaction(dtpRequestModel); },
        .transactionId = [this]() -> std::optional<std::string>& { return dtpRequestModel.transactionId; },
    });
}

void MakeDTPViewModel::viewControllers()
{
    orderedViewControllers = std::vector<std::shared_ptr<ui::ViewController>> {
        instantiate<DistributorOptionViewController>(AppStoryboard::switchStory),
        instantiate<SourceSchemeViewController>(AppStoryboard::switchStory),
        instantiate<DTPTargetSchemeViewController>(AppStoryboard::dtpStory),
    };
}

void MakeDTPViewModel::updateMakeDTPRequestModel()
{
    auto page = currentVC();
    if (auto distributor = std::dynamic_pointer_cast<DistributorOptionViewController>(page)) {
        dtpRequestModel.distributorModel = distributor->viewModel
            ? std::optional<DistributorModel>(distributor->viewModel->distributorModel)
            : std::nullopt;
    } else if (auto source = std::dynamic_pointer_cast<SourceSchemeViewController>(page)) {
        dtpRequestModel.sourceSchemeModel = source->viewModel
            ? std::optional<SourceSchemeModel>(source->viewModel->sourceSchemeModel())
            : std::nullopt;
    } else if (auto target = std::dynamic_pointer_cast<DTPTargetSchemeViewController>(page)) {
        dtpRequestModel.targetSchemeModel = target->viewModel
            ? std::optional<TargetSchemeModel>(target->viewModel->targetSchemeModel())
            : std::nullopt;
    }
}

}
