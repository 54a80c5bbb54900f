// The "Purchase" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "platform/ui/Storyboard.h"

namespace plenwick {

void registerPurchaseStoryboard()
{
    ui::Storyboard::define("Purchase");
}

}
