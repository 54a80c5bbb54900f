#include "app/Modules/InitiateTransaction/DTP/ViewModel/MakeDTPViewModel.h"

namespace plenwick {

MakeDTPViewModel::MakeDTPViewModel(std::optional<DTPRequestModel> modelObj)
    : dtpRequestModel(modelObj)
{
}

MakeDTPViewModel::~MakeDTPViewModel() = default;

}
