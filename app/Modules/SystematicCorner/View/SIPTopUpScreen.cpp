/*
 * Keeps one replaceable factory, set by registerSIPTopUpScreen and called by makeSIPTopUpScreen,
 * so that a caller gets a form without naming its class.
 */
#include "app/Modules/SystematicCorner/View/SIPTopUpScreen.h"

#include "platform/ui/ViewController.h"

namespace plenwick {

static SIPTopUpScreenFactory& factory()
{
    static SIPTopUpScreenFactory registered; // main thread only
    return registered;
}

void registerSIPTopUpScreen(SIPTopUpScreenFactory made)
{
    factory() = std::move(made);
}

std::shared_ptr<ui::ViewController> makeSIPTopUpScreen(SCListTableCellViewModel const& row)
{
    return factory() ? factory()(row) : nullptr;
}

}
