#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/MakeInstantRedeemViewModel.h"

#include "app/Helper/Extension/DecimalText.h"
#include "app/Helper/Extension/DoubleText.h"
#include "app/Helper/Extension/RoundTo.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/DataController/MakeInstanrRedeemTransactionAPI.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/View/InstantRedeemAmountViewController.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/View/InstantRedeemSourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/InstantRedeemSelectValueViewModel.h"
#include "app/Modules/InitiateTransaction/Redemption/View/SelectBankViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakeInstantRedeemViewModel::MakeInstantRedeemViewModel(std::optional<InstantRedeemModel> modelObj)
    : redeemRequestModel(modelObj ? *modelObj : InstantRedeemModel::fromDict(Dict::object()).value_or(InstantRedeemModel {}))
{
}

MakeInstantRedeemViewModel::~MakeInstantRedeemViewModel() = default;

void MakeInstantRedeemViewModel::bind(Input const& input, std::shared_ptr<MakeInstanrRedeemTransactionAPI> const& API)
{
    bindWizard(input, {
        .copyPage = [this] { updateMakeInstantRedeemRequestModel(); },
        .save = [this, API] { return API->saveInstantRedeem(redeemRequestModel); },
        .transactionId = [this]() -> std::optional<std::string>& { return redeemRequestModel.transactionId; },
    });
}

void MakeInstantRedeemViewModel::viewControllers()
{
    orderedViewControllers = std::vector<std::shared_ptr<ui::ViewController>> {
        instantiate<InstantRedeemSourceSchemeViewController>(AppStoryboard::instantRedeem),
        instantiate<InstantRedeemAmountViewController>(AppStoryboard::instantRedeem),
        instantiate<SelectBankViewController>(AppStoryboard::redemption),
    };
}

void MakeInstantRedeemViewModel::updateMakeInstantRedeemRequestModel()
{
    auto page = currentVC();
    if (auto source = std::dynamic_pointer_cast<InstantRedeemSourceSchemeViewController>(page)) {
        redeemRequestModel.sourceSchemeModel = source->viewModel
            ? std::optional<InstantRedeemSourceSchemeModel>(source->viewModel->sourceSchemeModel)
            : std::nullopt;
    } else if (auto amount = std::dynamic_pointer_cast<InstantRedeemAmountViewController>(page)) {
        redeemRequestModel.selectAmountModel = amount->viewModel
            ? std::optional<RedeemAmountModel>(amount->viewModel->redeemSelectAmountModel)
            : std::nullopt;
    } else if (auto bank = std::dynamic_pointer_cast<SelectBankViewController>(page)) {
        redeemRequestModel.bankModel = bank->viewModel ? std::optional<BankModel>(bank->viewModel->bankModel) : std::nullopt;
    }
}

std::string MakeInstantRedeemViewModel::maxAmount() const
{
    auto const& source = redeemRequestModel.sourceSchemeModel;
    auto text = source && source->maxAmount ? *source->maxAmount : std::string("0.0");
    return doubleText(roundTo(readDecimal(text).value_or(0), 2));
}

std::optional<BankModel> MakeInstantRedeemViewModel::matchingBank(BankModel const& bank, std::vector<BankViewModel> const& rows)
{
    auto same = [&bank](BankModel const& row) {
        if (bank.payoutId)
            return row.payoutId == bank.payoutId;
        return bank.bankAcNo && bank.ifscCode && row.bankAcNo == bank.bankAcNo && row.ifscCode == bank.ifscCode;
    };
    std::optional<BankModel> found;
    for (auto const& row : rows) {
        if (!same(row.bankModel))
            continue;
        if (found)
            return std::nullopt; // two rows could be meant: neither is taken
        found = row.bankModel;
    }
    return found;
}

std::vector<BankViewModel> MakeInstantRedeemViewModel::bankViewModels()
{
    std::vector<BankViewModel> rows;
    if (orderedViewControllers && !orderedViewControllers->empty()) {
        auto source = std::dynamic_pointer_cast<InstantRedeemSourceSchemeViewController>(orderedViewControllers->front());
        if (source && source->viewModel && source->viewModel->schemeAndBankListViewModel)
            rows = source->viewModel->schemeAndBankListViewModel->bankViewModels();
    }
    auto& bank = redeemRequestModel.bankModel;
    if (bank && bank->bankName)
        bank = matchingBank(*bank, rows).value_or(BankModel {});
    return rows;
}

}
