/*
 * Turns one API logout into a main-thread stream; each call builds a separate stream, so
 * subscribers share a reply only through the same returned one.
 */
#include "app/Modules/LeftMenu/ViewModel/LogoutViewModel.h"

namespace plenwick {

rx::Observable<LogoutReply> LogoutViewModel::logout(std::shared_ptr<LogoutAPI> const& api) const
{
    return api->logout({ { "", "" } }).observeOn(rx::MainScheduler::instance).shareReplay(1);
}

}
