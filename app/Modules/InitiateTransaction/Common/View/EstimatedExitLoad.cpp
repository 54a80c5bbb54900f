/*
 * Packs a folio number and scheme code into nested request parameters, hands them to a web page
 * screen from the common storyboard and presents it.
 */
#include "app/Modules/InitiateTransaction/Common/View/EstimatedExitLoad.h"

#include "app/Modules/InitiateTransaction/Common/View/WebViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

void showEstimatedExitLoad(ui::ViewController& screen, std::string const& folioNumber, std::string const& schemeCode)
{
    auto* navigation = screen.navigationController();
    auto page = instantiate<WebViewController>(AppStoryboard::common);
    // A page that could not be instantiated ends the call as quietly as a missing navigation
    // controller.
    if (!navigation || !page)
        return;
    Dict parameters { { "commonReportCO", Dict { { "docDestination", "download" } } }, { "folioNumber", folioNumber },
        { "schemeCode", schemeCode } };
    page->updatedata("Estimated Exit Load", parameters, true);
    navigation->present(page, true);
}

}
