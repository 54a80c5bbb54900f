#include "app/CustomViews/CustomViewNibs.h"

#include "app/CustomViews/ErrorView.h"
#include "app/Helper/Constants.h"
#include "platform/ui/Nib.h"

namespace plenwick {

void registerCustomViewNibs()
{
    ui::Nib::registerView<ErrorView>("ErrorView", [](ErrorView& view, ui::SceneBuilder&) { view.setFrame(emptyViewFrame()); });
}

}
