// TargetSchemePage.h - the screen half the plans' target pages (STP, DTP) share.
#pragma once

#include "app/Modules/InitiateTransaction/Common/View/SchemePickPage.h"
#include "app/Modules/InitiateTransaction/Common/View/TargetSchemeOutlets.h"
#include "platform/ui/Outlet.h"

namespace ui {
class Button;
class Label;
class View;
}

namespace plenwick {

/// A scheme page with the dividend area and its two choices beside the scheme's name.
class TargetSchemePage : public SchemePickPage {
public:
    TargetSchemePage();
    ~TargetSchemePage() override;

    ui::OptionalOutlet<ui::View> dividentView { this, "dividentView" };
    ui::Outlet<ui::Button> payoutButton { this, "payoutButton" };
    ui::Outlet<ui::Button> reinveestButton { this, "reinveestButton" };
    ui::Outlet<ui::Label> schemeNameLabel { this, "schemeNameLabel" };

protected:
    TargetSchemeOutlets outlets() const;
};

}
