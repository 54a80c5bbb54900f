#include "app/Modules/InitiateTransaction/SWP/ViewModel/MakeSWPViewModel.h"

#include "platform/json/Dict.h"
#include "platform/store/LocalizationTable.h"

namespace plenwick {

MakeSWPViewModel::MakeSWPViewModel(std::optional<SWPRequestModel> modelObj)
    : swpRequestModel(modelObj ? *modelObj : SWPRequestModel::fromDict(Dict::object()).value_or(SWPRequestModel {}))
    , nextButtonTitle(store::localizedString("Next") + "  >")
{
}

MakeSWPViewModel::~MakeSWPViewModel() = default;

}
