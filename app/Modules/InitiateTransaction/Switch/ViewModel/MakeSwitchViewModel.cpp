#include "app/Modules/InitiateTransaction/Switch/ViewModel/MakeSwitchViewModel.h"

namespace plenwick {

MakeSwitchViewModel::MakeSwitchViewModel(std::optional<SwitchModel> modelObj)
    : switchModel(modelObj)
{
}

MakeSwitchViewModel::~MakeSwitchViewModel() = default;

}
