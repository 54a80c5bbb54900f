// Reinitiate.h - reopening a saved or favourite transaction in its own flow.
#pragma once

#include "platform/rx/DisposeBag.h"

#include <memory>
#include <string>

namespace ui {
class ViewController;
}

namespace plenwick {

class ReinitiateTransaction;

/// Adopted by the lists that reopen transactions. The record is fetched again, rebuilt as the
/// flow's request and the flow's first screen pushed on the adopter's navigation controller,
/// hiding the tab bar while it is open; a failure is a toast. From the favourites the model loses its id and is marked as such.
class Reinitiate {
public:
    virtual ~Reinitiate();

    void reinitiateTransaction(std::string const& transactionId, std::string const& type);

    /// The fetch, the app's data controller unless a test gives another.
    std::shared_ptr<ReinitiateTransaction> reinitiateAPI;

protected:
    Reinitiate();
    /// The screen that pushes the flow and holds the fetch (its bag ends it with the screen).
    virtual ui::ViewController& reinitiatingScreen() = 0;
    virtual rx::DisposeBag& reinitiateBag() = 0;
    virtual bool reopensFavourite() const { return false; }
};

}
