#include "app/Modules/InitiateTransaction/STP/ViewModel/MakeSTPViewModel.h"

namespace plenwick {

MakeSTPViewModel::MakeSTPViewModel(std::optional<STPRequestModel> modelObj)
    : stpRequestModel(modelObj)
{
}

MakeSTPViewModel::~MakeSTPViewModel() = default;

}
