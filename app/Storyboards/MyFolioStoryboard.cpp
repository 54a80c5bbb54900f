// The "MyFolio" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/Modules/MyFolio/View/MyFolioViewController.h"
#include "app/Storyboards/MinimalScenes.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

void registerMyFolioStoryboard()
{
    auto& board = ui::Storyboard::define("MyFolio");
    board.scene<MyFolioViewController>("MyFolioViewController", [](ui::ViewController& vc, ui::SceneBuilder& b) { layoutMinimalScreen(vc, b, "My Folios"); });
}

}
