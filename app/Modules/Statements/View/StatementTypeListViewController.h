// StatementTypeListViewController.h - the statement-type list.
#pragma once

#include "platform/ui/ViewController.h"

namespace plenwick {

/// The kinds of statement the investor can ask for; opened by the home screen's fourth tile and
/// by the side menu, with nothing set on it.
class StatementTypeListViewController : public ui::ViewController {
public:
    StatementTypeListViewController();
    ~StatementTypeListViewController() override;
};

}
