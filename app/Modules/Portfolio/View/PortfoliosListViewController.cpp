#include "app/Modules/Portfolio/View/PortfoliosListViewController.h"

namespace plenwick {

PortfoliosListViewController::PortfoliosListViewController() = default;
PortfoliosListViewController::~PortfoliosListViewController() = default;

}
