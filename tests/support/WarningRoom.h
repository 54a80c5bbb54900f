// WarningRoom.h - what screen tests check of a field's warning: it stands clear of what follows.
#pragma once

#include "app/CustomViews/CustomTextField.h"
#include "platform/ui/Label.h"
#include "tests/support/PhoneScreen.h"

#include <gtest/gtest.h>

namespace test {

/// `field` shows a warning, and its label ends above `next`: above the caption floating over
/// `next` when that is a filled field, else above its top.
inline void expectWarningClearOf(plenwick::CustomTextField const& field, ui::View const& next)
{
    EXPECT_FALSE(field.warningLabel->text().value_or("").empty()) << field.name << " shows no warning";
    double foot = frameInWindow(*field.warningLabel).maxY();
    double top = frameInWindow(next).minY();
    auto const* filled = dynamic_cast<plenwick::CustomTextField const*>(&next);
    if (filled && filled->placeholderLabel->superview() == filled)
        top = frameInWindow(*filled->placeholderLabel).minY();
    EXPECT_LE(foot, top) << field.name << "'s warning runs " << foot - top << " points into " << next.name;
}

}
