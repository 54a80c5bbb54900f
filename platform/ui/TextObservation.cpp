/*
 * Keeps a table from a field's address to the callbacks of those observing its text. Subscribing
 * sends the current text and then adds a record; disposing removes that record by its token. A
 * changed text set through setText reaches textDidChange, which runs the callbacks, and the
 * field's destructor reaches textFieldWillGo, which completes them.
 */
#include "platform/ui/TextObservation.h"

#include "platform/ui/TextField.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace ui {

namespace {

struct TextObserver {
    int token;
    std::function<void()> changed;
    std::function<void()> gone;
};

// Kept beside the fields rather than in them, as the platform keeps its observation records;
// only the main thread touches them.
std::unordered_map<TextField const*, std::vector<TextObserver>>& textObservers()
{
    static std::unordered_map<TextField const*, std::vector<TextObserver>> observers;
    return observers;
}

int nextTextObserverToken = 0;

}

rx::Observable<std::string> observedText(TextField& field)
{
    std::weak_ptr<View> weak = field.weak_from_this();
    TextField* raw = &field;
    return rx::Observable<std::string>::create([weak, raw](rx::Observer<std::string> const& observer) {
        // Subscribing may come long after observedText was called, so the raw pointer is read only
        // once the weak one shows the field still exists.
        if (weak.expired()) {
            observer.onCompleted();
            return rx::Disposable();
        }
        observer.onNext(raw->text());
        int token = nextTextObserverToken++;
        textObservers()[raw].push_back({ token, [observer, raw] { observer.onNext(raw->text()); }, [observer] { observer.onCompleted(); } });
        return rx::Disposable::create([raw, token] {
            // The field may have gone and taken its list along. Tokens come from one counter for
            // the whole table, so a late disposal removes nothing from a new field at the same
            // address.
            auto found = textObservers().find(raw);
            if (found == textObservers().end())
                return;
            std::erase_if(found->second, [token](TextObserver const& entry) { return entry.token == token; });
            if (found->second.empty())
                textObservers().erase(found);
        });
    });
}

namespace detail {

void textDidChange(TextField const& field)
{
    auto found = textObservers().find(&field);
    if (found == textObservers().end())
        return;
    // A copy: an observer may stop observing, itself or another.
    auto observers = found->second;
    for (auto const& entry : observers)
        entry.changed();
}

void textFieldWillGo(TextField const& field)
{
    auto found = textObservers().find(&field);
    if (found == textObservers().end())
        return;
    auto observers = std::move(found->second);
    // Erased before the callbacks run, so a disposal made during completion finds no entry and
    // leaves the list being walked alone.
    textObservers().erase(found);
    for (auto const& entry : observers)
        entry.gone();
}

}

}
