// FolioNomineeBankScenes.h - the nominee and bank scenes, added to the "Folio" storyboard.
#pragma once

#include <string>

namespace ui {
class SceneBuilder;
class Storyboard;
class TableView;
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

/// The list of a page's entries (nominees, tax residencies) under its Yes and No, to the bar;
/// the lines between entries stand inside the side margins, as the entries' text does.
ui::TableView* folioEntryList(ui::SceneBuilder& b);

void addFolioNomineeBankScenes(ui::Storyboard& board);

}
