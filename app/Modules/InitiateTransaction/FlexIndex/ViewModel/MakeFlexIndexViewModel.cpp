#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/MakeFlexIndexViewModel.h"

namespace plenwick {

MakeFlexIndexViewModel::MakeFlexIndexViewModel(std::optional<FlexIndexRequestModel> modelObj)
    : flexIndexRequestModel(modelObj)
{
}

MakeFlexIndexViewModel::~MakeFlexIndexViewModel() = default;

}
