#include "app/Modules/LeftMenu/View/RUDDetailViewController.h"

#include "app/Modules/LeftMenu/ViewModel/RUDDetailsViewModel.h"

namespace plenwick {

RUDDetailViewController::RUDDetailViewController()
    : viewModel(std::make_shared<RUDDetailsViewModel>())
{
}

RUDDetailViewController::~RUDDetailViewController() = default;

}
