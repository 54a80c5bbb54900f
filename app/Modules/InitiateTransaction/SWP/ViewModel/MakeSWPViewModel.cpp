#include "app/Modules/InitiateTransaction/SWP/ViewModel/MakeSWPViewModel.h"

#include "app/Modules/InitiateTransaction/Common/View/SourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchSourceSchemeViewModel.h"
#include "app/Modules/InitiateTransaction/Redemption/View/SelectBankViewController.h"
#include "app/Modules/InitiateTransaction/SWP/DataController/MakeSWPTransactionAPI.h"
#include "app/Modules/InitiateTransaction/SWP/View/SWPTransferOptionViewController.h"
#include "app/Modules/InitiateTransaction/SWP/ViewModel/SWPTransferOptionViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakeSWPViewModel::MakeSWPViewModel(std::optional<SWPRequestModel> modelObj)
    : swpRequestModel(modelObj ? *modelObj : SWPRequestModel::fromDict(Dict::object()).value_or(SWPRequestModel {}))
{
}

MakeSWPViewModel::~MakeSWPViewModel() = default;

void MakeSWPViewModel::bind(Input const& input, std::shared_ptr<MakeSWPTransactionAPI> const& API)
{
    bindWizard(input, {
        .copyPage = [this] { updateMakeSWPRequestModel(); },
        .save = [this, API] { return API->saveSWPTransaction(swpRequestModel); },
        .transactionId = [this]() -> std::optional<std::string>& { return swpRequestModel.transactionId; },
    });
}

void MakeSWPViewModel::viewControllers()
{
    orderedViewControllers = std::vector<std::shared_ptr<ui::ViewController>> {
        instantiate<SourceSchemeViewController>(AppStoryboard::switchStory),
        instantiate<SWPTransferOptionViewController>(AppStoryboard::swpStory),
        instantiate<SelectBankViewController>(AppStoryboard::redemption),
    };
}

void MakeSWPViewModel::updateMakeSWPRequestModel()
{
    auto page = currentVC();
    if (auto source = std::dynamic_pointer_cast<SourceSchemeViewController>(page)) {
        swpRequestModel.sourceSchemeModel = source->viewModel
            ? std::optional<SourceSchemeModel>(source->viewModel->sourceSchemeModel())
            : std::nullopt;
    } else if (auto transfer = std::dynamic_pointer_cast<SWPTransferOptionViewController>(page)) {
        swpRequestModel.transferOptionModel = transfer->transferOptionViewModel
            ? std::optional<SWPTransferOptionModel>(transfer->transferOptionViewModel->transferOptionModel)
            : std::nullopt;
    } else if (auto bank = std::dynamic_pointer_cast<SelectBankViewController>(page)) {
        swpRequestModel.bankModel = bank->viewModel ? std::optional<BankModel>(bank->viewModel->bankModel) : std::nullopt;
    }
}

}
