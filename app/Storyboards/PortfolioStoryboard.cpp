// The "Portfolio" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/Modules/Portfolio/View/PortfoliosListViewController.h"
#include "app/Storyboards/MinimalScenes.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

void registerPortfolioStoryboard()
{
    auto& board = ui::Storyboard::define("Portfolio");
    board.scene<PortfoliosListViewController>("PortfoliosListViewController", [](ui::ViewController& vc, ui::SceneBuilder& b) { layoutMinimalScreen(vc, b, "Holdings"); });
}

}
