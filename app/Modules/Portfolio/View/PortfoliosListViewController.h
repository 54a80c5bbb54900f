// PortfoliosListViewController.h - holdings across all folios.
#pragma once

#include "platform/ui/ViewController.h"

namespace plenwick {

/// Holdings across all folios; opened by the home screen's first tile with nothing set on it.
class PortfoliosListViewController : public ui::ViewController {
public:
    PortfoliosListViewController();
    ~PortfoliosListViewController() override;
};

}
