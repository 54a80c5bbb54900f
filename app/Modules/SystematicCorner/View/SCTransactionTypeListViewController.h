// SCTransactionTypeListViewController.h - the systematic-plan type list.
#pragma once

#include "platform/ui/ViewController.h"

namespace plenwick {

/// The systematic corner's entry: the kinds of systematic plan. Opened by the home screen's third
/// tile with nothing set on it.
class SCTransactionTypeListViewController : public ui::ViewController {
public:
    SCTransactionTypeListViewController();
    ~SCTransactionTypeListViewController() override;
};

}
