// RecoveryScenes.h - the account-recovery scenes, added to the "LoginAndRegistration" storyboard.
#pragma once

namespace ui {
class Storyboard;
}

namespace plenwick {

void addRecoveryScenes(ui::Storyboard& board);

}
