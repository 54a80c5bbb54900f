/*
 * Picks the page's picture once, as its view loads; a pageIndex set after that shows only when
 * updateViews runs again.
 */
#include "app/Modules/OnBoarding/View/TutorialViewController.h"

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

namespace plenwick {

TutorialViewController::TutorialViewController() = default;
TutorialViewController::~TutorialViewController() = default;

void TutorialViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    updateViews();
}

void TutorialViewController::updateViews()
{
    char const* name = pageIndex == 0 ? "ic_welcomeBg1" : pageIndex == 1 ? "ic_welcomeBg2" : "ic_welcomeBg3";
    firstImageViewOutlet->setImage(ui::Image::named(name));
}

}
