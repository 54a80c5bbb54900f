// CutOffPopUpViewController.h - the notice on NAV applicability shown before a review.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class Label;
class TapGestureRecognizer;
class View;
}

namespace plenwick {

/// Shows one of two notices: the liquid-scheme notice with its addendum link, or the
/// non-liquid one. The opener sets `isNoNLiquidPopup` and `onOk` before presenting it.
class CutOffPopUpViewController : public ui::ViewController {
public:
    CutOffPopUpViewController();
    ~CutOffPopUpViewController() override;

    ui::Outlet<ui::View> liquidNavPopup { this, "liquidNavPopup" };
    ui::Outlet<ui::View> nonLiquidNavPopup { this, "nonLiquidNavPopup" };
    ui::Outlet<ui::Label> infoLabel2 { this, "infoLabel2" };
    ui::Outlet<ui::Label> infoLabel1 { this, "infoLabel1" };
    /// What OK runs: the flow opens its review (the notice is still on screen).
    std::function<void()> onOk;
    ui::Outlet<ui::Label> activeLabel { this, "activeLabel" };
    /// True shows the non-liquid notice, false the liquid one; read once, when the view loads.
    bool isNoNLiquidPopup = true;

    void viewDidLoad() override;

    /// Tells the flow (`onOk`) first, then dismisses the notice.
    void okAction();
    /// Dismisses the notice; the flow is not told.
    void cancelAction();
    void clickableLabel();
    /// A tap anywhere on the addendum line opens the addendum outside the app.
    void tapLabel(ui::TapGestureRecognizer& recognizer);

private:
    void fitCardToNotice();
};

/// Which notice a flow shows between its last page and its review, as `isNoNLiquidPopup`: a
/// purchase of a liquid scheme (type exactly "LIQUID") shows the liquid notice at any time; any
/// non-liquid purchase, redemption or switch shows the non-liquid notice inside the NAV window;
/// nothing otherwise (the review opens at once). Other flows show none.
std::optional<bool> cutOffNotice(TransactType flow, std::optional<std::string> const& schemeType, bool isNavWindow);

}
