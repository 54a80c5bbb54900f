// ContributorChangeViewController.h - the dashboard's third page: the schemes that moved most.
#pragma once

#include "platform/ui/ViewController.h"

namespace plenwick {

/// FIXME: the tiles, the NAV graph and the period filter are not built yet; the page shows its
/// title only.
class ContributorChangeViewController final : public ui::ViewController {
public:
    ContributorChangeViewController();
    ~ContributorChangeViewController() override;
};

}
