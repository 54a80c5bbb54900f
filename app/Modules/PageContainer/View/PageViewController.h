// PageViewController.h - the page container inside every wizard.
#pragma once

#include "platform/ui/PageViewController.h"

namespace plenwick {

/// Adds nothing to the platform's page container: it exists so that every wizard takes the
/// same configured scene ("PageViewController" of the "Folio" storyboard). The wizards make
/// themselves its data source and delegate, answer no page before or after the current one (so
/// a swipe changes nothing) and show pages from their own Next and Previous buttons.
class PageViewController : public ui::PageViewController {
public:
    using ui::PageViewController::PageViewController;
    ~PageViewController() override;
};

}
