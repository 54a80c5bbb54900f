/*
 * Writes shadow settings to the layer of the view that also inherits this class, which a run-time
 * cast finds.
 */
#include "app/CustomViews/Shadow.h"

#include "platform/ui/View.h"

namespace plenwick {

Shadow::~Shadow() = default;

void Shadow::addShadowOnView(ui::Color color, float shadowOpacity, double radius, ui::Size offset)
{
    auto* view = dynamic_cast<ui::View*>(this);
    if (!view)
        return;
    auto& layer = view->layer();
    layer.shadowColor = color;
    layer.shadowOpacity = shadowOpacity;
    layer.shadowOffset = offset;
    layer.shadowRadius = radius;
}

}
