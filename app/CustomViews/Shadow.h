// Shadow.h - a shadow a view casts, set on its layer.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

namespace plenwick {

/// Adopted by views that cast a shadow (cards, bottom bars, filled buttons).
class Shadow {
public:
    virtual ~Shadow();

    /// Sets on the view's layer the shadow colour, opacity, offset and radius, in that order,
    /// and nothing else (no masking, no shadow path). Does nothing on a class that is no view.
    void addShadowOnView(ui::Color color, float shadowOpacity, double radius, ui::Size offset);
};

}
