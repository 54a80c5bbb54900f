#include "app/Modules/InitiateTransaction/SIP/ViewModel/MakeSipViewModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

MakeSipViewModel::MakeSipViewModel(std::optional<SipRequestModel> modelObj)
    : requestModel(modelObj ? *modelObj : SipRequestModel::fromDict(Dict::object()).value_or(SipRequestModel {}))
{
}

}
