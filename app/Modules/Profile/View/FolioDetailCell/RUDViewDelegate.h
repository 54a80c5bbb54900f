// RUDViewDelegate.h - what an unclaimed-amount scheme row asks of its screen.
#pragma once

#include <string>

namespace plenwick {

class RUDViewDelegate {
public:
    virtual ~RUDViewDelegate();
    /// The tapped scheme's code, "" when it has none.
    virtual void viewTapped(std::string const& schemeCode) = 0;
};

}
