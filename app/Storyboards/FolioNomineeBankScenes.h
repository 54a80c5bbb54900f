// FolioNomineeBankScenes.h - the nominee and bank scenes, added to the "Folio" storyboard.
#pragma once

namespace ui {
class Storyboard;
}

namespace plenwick {

void addFolioNomineeBankScenes(ui::Storyboard& board);

}
