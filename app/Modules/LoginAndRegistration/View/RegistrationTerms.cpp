/*
 * Presents the terms page over the calling screen, or does nothing when the storyboard yields no
 * page.
 */
#include "app/Modules/LoginAndRegistration/View/RegistrationTerms.h"

#include "app/Modules/InitiateTransaction/Common/View/TermsWebViewController.h"
#include "app/Storyboards/AppStoryboard.h"

namespace plenwick {

void showRegistrationTerms(ui::ViewController& opener)
{
    auto page = instantiate<TermsWebViewController>(AppStoryboard::common);
    if (!page)
        return;
    // Set before presenting, since that loads the page's view.
    page->termsFileName = "termcondition-init-transaction";
    opener.present(page, true);
}

}
