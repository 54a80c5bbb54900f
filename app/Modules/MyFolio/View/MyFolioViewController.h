// MyFolioViewController.h - the folio list.
#pragma once

#include "app/Modules/NavigationController/View/NoTabbarViewController.h"

namespace plenwick {

/// The investor's folios; covers the tab bar. Opened by the home screen's folio tile with nothing
/// set on it.
class MyFolioViewController : public NoTabbarViewController {
public:
    MyFolioViewController();
    ~MyFolioViewController() override;
};

}
