#include "app/Modules/FolioCreation/View/FolioCreationViewController.h"

#include "platform/ui/Button.h"

namespace plenwick {

FolioCreationViewController::FolioCreationViewController() = default;
FolioCreationViewController::~FolioCreationViewController() = default;

void FolioCreationViewController::selfButtonTapped()
{
    isMinor = false;
    showChoice();
}

void FolioCreationViewController::minorButtonTapped()
{
    isMinor = true;
    showChoice();
}

void FolioCreationViewController::logoutButtonTapped()
{
    logout();
}

void FolioCreationViewController::showChoice()
{
    if (selfButton)
        selfButton->setSelected(!isMinor);
    if (minorButton)
        minorButton->setSelected(isMinor);
}

}
