#include "app/Modules/InitiateTransaction/SIP/ViewModel/MakeSipViewModel.h"

#include "app/Modules/InitiateTransaction/Common/View/DistributorOptionViewController.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchDistributorOptionViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/DataController/MakeSIPTransactionAPI.h"
#include "app/Modules/InitiateTransaction/SIP/View/SipInstallmentViewController.h"
#include "app/Modules/InitiateTransaction/SIP/View/SipSchemeViewController.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipInstallmentViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipPaymentViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipSchemeViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakeSipViewModel::MakeSipViewModel(std::optional<SipRequestModel> modelObj)
    : requestModel(modelObj ? *modelObj : SipRequestModel::fromDict(Dict::object()).value_or(SipRequestModel {}))
{
}

MakeSipViewModel::~MakeSipViewModel() = default;

void MakeSipViewModel::bind(Input const& input, std::shared_ptr<MakeSIPTransactionAPI> const& API)
{
    bindWizard(input, {
        .copyPage = [this] { updateMakeSipRequestModel(); },
        .save = [this, API] { return API->saveSipTransaction(requestModel); },
        .transactionId = [this]() -> std::optional<std::string>& { return requestModel.transactionId; },
    });
}

void MakeSipViewModel::viewControllers()
{
    orderedViewControllers = std::vector<std::shared_ptr<ui::ViewController>> {
        instantiate<DistributorOptionViewController>(AppStoryboard::switchStory),
        instantiate<SipSchemeViewController>(AppStoryboard::sipStory),
        instantiate<SipInstallmentViewController>(AppStoryboard::sipStory),
    };
}

void MakeSipViewModel::updateMakeSipRequestModel()
{
    auto page = currentVC();
    if (auto distributor = std::dynamic_pointer_cast<DistributorOptionViewController>(page)) {
        requestModel.distributorModel = distributor->viewModel
            ? std::optional<DistributorModel>(distributor->viewModel->distributorModel)
            : std::nullopt;
    } else if (auto scheme = std::dynamic_pointer_cast<SipSchemeViewController>(page)) {
        requestModel.schemeModel = scheme->viewModel ? std::optional<TargetSchemeModel>(scheme->viewModel->schemeModel) : std::nullopt;
    } else if (auto instalments = std::dynamic_pointer_cast<SipInstallmentViewController>(page)) {
        requestModel.transferOptionModel = instalments->viewModel
            ? std::optional<SipTransferOptionModel>(instalments->viewModel->transferOptionModel)
            : std::nullopt;
        requestModel.paymentInfoModel = instalments->paymentViewModel
            ? std::optional<PaymentInfoModel>(instalments->paymentViewModel->paymentInfoModel)
            : std::nullopt;
    }
}

}
