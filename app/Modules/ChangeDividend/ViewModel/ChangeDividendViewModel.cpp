#include "app/Modules/ChangeDividend/ViewModel/ChangeDividendViewModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

ChangeDividendViewModel::ChangeDividendViewModel(std::optional<Dict> const& dict)
    : schemeCodeAvailable(dict.has_value())
{
    if (!dict)
        return;
    schemeCode.setValue(dict::string(*dict, "schemeCode").value_or(""));
    folioNumber.setValue(dict::string(*dict, "folioNumber").value_or(""));
}

ChangeDividendViewModel::~ChangeDividendViewModel() = default;

}
