#include "app/Modules/InitiateTransaction/Purchase/ViewModel/FolioOptionViewModel.h"

namespace plenwick {

FolioOptionViewModel::FolioOptionViewModel(std::optional<std::string> folio)
{
    if (folio)
        folioNumber.emplace(*folio);
}

FolioOptionViewModel::~FolioOptionViewModel() = default;

}
