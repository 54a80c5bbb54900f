// TargetSchemePage.h - the screen half the plans' target pages (STP, DTP) share.
#pragma once

#include "app/Modules/InitiateTransaction/Common/View/SchemePickPage.h"
#include "app/Modules/InitiateTransaction/Common/View/TargetSchemeOutlets.h"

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

    ui::View* dividentView = nullptr;
    ui::Button* payoutButton = nullptr;
    ui::Button* reinveestButton = nullptr;
    ui::Label* schemeNameLabel = nullptr;

protected:
    TargetSchemeOutlets outlets() const;
};

}
