#include "app/Modules/LoginAndRegistration/View/RegistrationTerms.h"

#include "platform/ui/ViewController.h"

namespace plenwick {

void showRegistrationTerms(ui::ViewController&)
{
    // FIXME: present the shared terms page once the "Common" storyboard has it.
}

}
