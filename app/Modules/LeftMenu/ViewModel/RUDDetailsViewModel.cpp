#include "app/Modules/LeftMenu/ViewModel/RUDDetailsViewModel.h"

namespace plenwick {

RUDDetailsViewModel::RUDDetailsViewModel() = default;
RUDDetailsViewModel::~RUDDetailsViewModel() = default;

void RUDDetailsViewModel::setFolioDetails(std::optional<std::string> number, std::optional<std::string> code)
{
    folioNumber = std::move(number);
    schemeCode = std::move(code);
}

}
