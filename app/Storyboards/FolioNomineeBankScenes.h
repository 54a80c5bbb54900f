// FolioNomineeBankScenes.h - the nominee and bank scenes, added to the "Folio" storyboard.
#pragma once

namespace ui {
class SceneBuilder;
class Storyboard;
}

namespace plenwick {

/// The height of the investor's name and the step counter between the wizard's header and its pages.
inline constexpr double folioTitleHeight = 56;

/// The height a folio wizard page shows between the name and step counter and the bottom bar.
double folioPageHeight(ui::SceneBuilder& b);

void addFolioNomineeBankScenes(ui::Storyboard& board);

}
