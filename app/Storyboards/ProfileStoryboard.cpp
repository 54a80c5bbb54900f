// The "Profile" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "platform/ui/Storyboard.h"

namespace plenwick {

void registerProfileStoryboard()
{
    ui::Storyboard::define("Profile");
}

}
