// RegistrationScenes.h - the self-registration scenes, added to the "LoginAndRegistration" storyboard.
#pragma once

namespace ui {
class Storyboard;
}

namespace plenwick {

void addRegistrationScenes(ui::Storyboard& board);

}
