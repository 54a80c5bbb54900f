// FolioNomineeBankScenes.h - the nominee and bank scenes, added to the "Folio" storyboard.
#pragma once

#include <string>

namespace ui {
class SceneBuilder;
class Storyboard;
class View;
}

namespace plenwick {

class CustomTextField;

/// The height of the investor's name and the step counter between the wizard's header and its pages.
inline constexpr double folioTitleHeight = 56;

/// The height a folio wizard page shows between the name and step counter and the bottom bar.
double folioPageHeight(ui::SceneBuilder& b);

/// A text field across a folio form (or across `parent`) inside the side margins.
CustomTextField* folioFormField(ui::SceneBuilder& b, std::string name, std::string placeholder, double y,
    ui::View* parent = nullptr);

void addFolioNomineeBankScenes(ui::Storyboard& board);

}
