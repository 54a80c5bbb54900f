#include "app/Modules/InitiateTransaction/Redemption/ViewModel/MakeRedemptionViewModel.h"

#include "app/Modules/InitiateTransaction/Common/View/SourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/Redemption/DataController/MakeRedeemTransactionAPI.h"
#include "app/Modules/InitiateTransaction/Redemption/View/RedeemSelectValueViewController.h"
#include "app/Modules/InitiateTransaction/Redemption/View/SelectBankViewController.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/RedeemSelectValueViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakeRedemptionViewModel::MakeRedemptionViewModel(std::optional<RedeemModel> modelObj)
    : redeemRequestModel(modelObj ? *modelObj : RedeemModel::fromDict(Dict::object()).value_or(RedeemModel {}))
{
}

MakeRedemptionViewModel::~MakeRedemptionViewModel() = default;

void MakeRedemptionViewModel::bind(Input const& input, std::shared_ptr<MakeRedeemTransactionAPI> const& API)
{
    bindWizard(input, {
        .copyPage = [this] { updateMakeRedeemRequestModel(); },
        .save = [this, API] { return API->saveRedeem(redeemRequestModel); },
        .transactionId = [this]() -> std::optional<std::string>& { return redeemRequestModel.transactionId; },
    });
}

void MakeRedemptionViewModel::viewControllers()
{
    orderedViewControllers = std::vector<std::shared_ptr<ui::ViewController>> {
        instantiate<SourceSchemeViewController>(AppStoryboard::switchStory),
        instantiate<RedeemSelectValueViewController>(AppStoryboard::redemption),
        instantiate<SelectBankViewController>(AppStoryboard::redemption),
    };
}

void MakeRedemptionViewModel::updateMakeRedeemRequestModel()
{
    auto page = currentVC();
    if (auto source = std::dynamic_pointer_cast<SourceSchemeViewController>(page)) {
        redeemRequestModel.sourceSchemeModel = source->viewModel
            ? std::optional<SourceSchemeModel>(source->viewModel->sourceSchemeModel())
            : std::nullopt;
    } else if (auto value = std::dynamic_pointer_cast<RedeemSelectValueViewController>(page)) {
        redeemRequestModel.selectAmountModel = value->viewModel
            ? std::optional<RedeemAmountModel>(value->viewModel->redeemSelectAmountModel)
            : std::nullopt;
    } else if (auto bank = std::dynamic_pointer_cast<SelectBankViewController>(page)) {
        redeemRequestModel.bankModel = bank->viewModel ? std::optional<BankModel>(bank->viewModel->bankModel) : std::nullopt;
    }
}

bool MakeRedemptionViewModel::isLiquidTargetScheme() const
{
    if (!orderedViewControllers)
        return false;
    for (auto const& page : *orderedViewControllers) {
        if (auto value = std::dynamic_pointer_cast<RedeemSelectValueViewController>(page)) {
            return value->viewModel && value->viewModel->validationModel
                && value->viewModel->validationModel->schemeType == std::optional<std::string>("LIQUID");
        }
    }
    return false;
}

}
