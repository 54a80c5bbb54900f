/*
 * Gives a folio row plain text, so the cell handles no missing number.
 */
#include "app/Modules/MappedFolios/ViewModel/MappedFolioCellViewModel.h"

namespace plenwick {

MappedFolioCellViewModel::MappedFolioCellViewModel(MappedFoliosModel const& model)
    : folioNumber(model.folioNumber.value_or(""))
{
}

}
