/*
 * Writes the folio number of either kind of row into the same label, so that two lists can share
 * one cell; the overloads differ only in the view model they accept.
 */
#include "app/Modules/MyFolio/View/MyFolioTableViewCell.h"

#include "app/CustomViews/LightContentLabel.h"
#include "app/Modules/MappedFolios/ViewModel/MappedFolioCellViewModel.h"
#include "app/Modules/MyFolio/ViewModel/MyFolioViewModel.h"

namespace plenwick {

MyFolioTableViewCell::~MyFolioTableViewCell() = default;

void MyFolioTableViewCell::configCell(MyFolioCellViewModel const& cellViewModel)
{
    folioNumberLabel->setText(cellViewModel.folioNumber);
}

void MyFolioTableViewCell::configCell(MappedFolioCellViewModel const& cellViewModel)
{
    folioNumberLabel->setText(cellViewModel.folioNumber);
}

}
