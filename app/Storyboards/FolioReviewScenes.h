// FolioReviewScenes.h - the folio review's scene and its five summary nibs, added to the
// "Folio" storyboard.
#pragma once

namespace ui {
class Storyboard;
}

namespace plenwick {

void addFolioReviewScenes(ui::Storyboard& board);

}
