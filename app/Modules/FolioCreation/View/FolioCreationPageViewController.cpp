#include "app/Modules/FolioCreation/View/FolioCreationPageViewController.h"

#include "platform/json/Dict.h"

namespace plenwick {

FolioCreationPageViewController::FolioCreationPageViewController() = default;
FolioCreationPageViewController::~FolioCreationPageViewController() = default;

void FolioCreationPageViewController::updateData(std::optional<CreateFolioModel> modelObj,
    std::optional<InvestorProfileModel> investorProfile, bool isMinor)
{
    viewModel = FolioCreationPageViewModel {
        modelObj ? *modelObj : CreateFolioModel::fromDict(Dict::object()),
        std::move(investorProfile),
        isMinor,
    };
}

}
