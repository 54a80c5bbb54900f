#include "app/Shell/SignedInDrawer.h"

#include "app/Shell/FloatingButtonRule.h"

namespace plenwick {

SignedInDrawer::~SignedInDrawer() = default;

void SignedInDrawer::dismiss(bool animated, Completion completion)
{
    // After the caller's completion, which may have moved the stacks (an exit selecting a tab).
    services::SideMenuController::dismiss(animated, [completion = std::move(completion)] {
        if (completion)
            completion();
        applyFloatingButtonRule();
    });
}

}
