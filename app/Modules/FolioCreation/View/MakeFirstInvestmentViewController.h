// MakeFirstInvestmentViewController.h - the end of folio creation: a first SIP or purchase.
#pragma once

#include "app/Shell/TabInitializer.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

#include <optional>
#include <string>

namespace plenwick {

class DarkContentLabel;

/// Shows the new folio number and opens the SIP or purchase wizard on its first page with an
/// empty request in that folio, or goes home (building the tabbed area after a first sign-in).
class MakeFirstInvestmentViewController : public ui::ViewController, public TabInitializer {
public:
    MakeFirstInvestmentViewController();
    ~MakeFirstInvestmentViewController() override;

    ui::Outlet<DarkContentLabel> folioNumberLabel { this, "folioNumberLabel" };
    /// Set before the push.
    std::optional<std::string> folio;

    void viewDidLoad() override;
    void sipButtonTapped();
    void purchaseButtonTapped();
    void homeButtonTapped();
};

/// Pushes the first-investment screen for `folio` over `from` on its navigation stack: the end
/// of folio creation, whether a submission made the folio or a save found it made already.
void showFirstInvestment(ui::ViewController& from, std::optional<std::string> folio);

}
