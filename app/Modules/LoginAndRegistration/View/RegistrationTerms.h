// RegistrationTerms.h - the terms page that both registration paths link to.
#pragma once

#include "platform/ui/Forward.h"

namespace plenwick {

/// Presents the terms page ("termcondition-init-transaction") over `opener`, animated.
void showRegistrationTerms(ui::ViewController& opener);

}
