// Reactive.h - reactive extensions of views and controls: view->rx().tap(), ->rx().text()...
#pragma once

#include "platform/dispatch/Clock.h"
#include "platform/rx/Binder.h"
#include "platform/rx/ControlEvent.h"
#include "platform/rx/ControlProperty.h"
#include "platform/rx/Observable.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Control.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/TableView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The platform's `control.rx.property` is `control->rx().property()` here: rx() gives a
// Reactive<Class> of the control, whose members are streams (taps, edits, selections) and
// binders (properties to set). Each holds the view weakly:
// - streams complete when the view is destroyed, so a subscription never outlives its view;
// - binders drop values once the view is gone.
// Views must be owned by std::shared_ptr (they always are in a view tree) for either to work.

namespace ui {

namespace detail {

template<class T>
std::shared_ptr<T> lockAs(std::weak_ptr<View> const& weak)
{
    return std::static_pointer_cast<T>(weak.lock());
}

/// A stream of the control's value, read by `read`, at subscription and after each of `events`.
template<class C, class T, class Read>
rx::Observable<T> controlValues(std::weak_ptr<View> weak, std::vector<ControlEvent> events, Read read)
{
    return rx::Observable<T>::create([weak, events, read](rx::Observer<T> const& observer) {
        auto control = lockAs<C>(weak);
        if (!control) {
            observer.onCompleted();
            return rx::Disposable();
        }
        observer.onNext(read(*control));
        std::vector<int> tokens;
        C* raw = control.get(); // the actions live in the control, so it outlives them
        for (ControlEvent event : events)
            tokens.push_back(control->addTarget(event, [observer, raw, read] { observer.onNext(read(*raw)); }));
        int deinit = control->addDeinitHandler([observer] { observer.onCompleted(); });
        return rx::Disposable::create([weak, tokens, deinit] {
            if (auto alive = lockAs<C>(weak)) {
                for (int token : tokens)
                    alive->removeTarget(token);
                alive->removeDeinitHandler(deinit);
            }
        });
    });
}

/// Selections (true) or deselections (false) of a table or collection, by a person.
template<class V>
rx::Observable<IndexPath> selections(std::weak_ptr<View> weak, bool selected)
{
    return rx::Observable<IndexPath>::create([weak, selected](rx::Observer<IndexPath> const& observer) {
        auto view = lockAs<V>(weak);
        if (!view) {
            observer.onCompleted();
            return rx::Disposable();
        }
        int token = view->addSelectionObserver([observer, selected](IndexPath indexPath, bool isSelection) {
            if (isSelection == selected)
                observer.onNext(indexPath);
        });
        int deinit = view->addDeinitHandler([observer] { observer.onCompleted(); });
        return rx::Disposable::create([weak, token, deinit] {
            if (auto alive = lockAs<V>(weak)) {
                alive->removeSelectionObserver(token);
                alive->removeDeinitHandler(deinit);
            }
        });
    });
}

/// The rows of a table bound to a stream of arrays.
template<class E>
class TableItemsDataSource final : public TableViewDataSource {
public:
    using MakeCell = std::function<std::shared_ptr<TableViewCell>(TableView&, IndexPath, E const&)>;
    explicit TableItemsDataSource(MakeCell make)
        : make_(std::move(make))
    {
    }
    int numberOfRowsInSection(TableView&, int section) override { return section == 0 ? static_cast<int>(items.size()) : 0; }
    std::shared_ptr<TableViewCell> cellForRowAt(TableView& tableView, IndexPath indexPath) override
    {
        if (indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= items.size())
            return nullptr;
        return make_(tableView, indexPath, items[static_cast<size_t>(indexPath.row)]);
    }

    std::vector<E> items;

private:
    MakeCell make_;
};

/// The items of a collection bound to a stream of arrays.
template<class E>
class CollectionItemsDataSource final : public CollectionViewDataSource {
public:
    using MakeCell = std::function<std::shared_ptr<CollectionViewCell>(CollectionView&, IndexPath, E const&)>;
    explicit CollectionItemsDataSource(MakeCell make)
        : make_(std::move(make))
    {
    }
    int numberOfItemsInSection(CollectionView&, int section) override { return section == 0 ? static_cast<int>(items.size()) : 0; }
    std::shared_ptr<CollectionViewCell> cellForItemAt(CollectionView& collectionView, IndexPath indexPath) override
    {
        if (indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= items.size())
            return nullptr;
        return make_(collectionView, indexPath, items[static_cast<size_t>(indexPath.row)]);
    }

    std::vector<E> items;

private:
    MakeCell make_;
};

/// Installs `source` in the view for as long as the subscription to `items` lasts.
template<class V, class Source, class E>
rx::Disposable bindItems(std::weak_ptr<View> weak, std::shared_ptr<Source> source, rx::Observable<std::vector<E>> const& items)
{
    auto view = lockAs<V>(weak);
    if (!view)
        return rx::Disposable();
    view->retainDataSource(source);
    view->reloadData();
    auto subscription = items.subscribe([weak, source](std::vector<E> const& values) {
        source->items = values;
        if (auto alive = lockAs<V>(weak))
            alive->reloadData();
    });
    return rx::Disposable::create([subscription, weak, source] {
        subscription.dispose();
        auto alive = lockAs<V>(weak);
        if (alive && alive->dataSource.lock() == source) {
            alive->retainDataSource(nullptr);
            alive->reloadData();
        }
    });
}

/// The model of a selected row, when the rows come from an items binding of element E.
template<class V, class Source, class E>
rx::Observable<E> modelsAt(std::weak_ptr<View> weak, rx::Observable<IndexPath> const& indexPaths)
{
    return indexPaths.compactMap([weak](IndexPath indexPath) -> std::optional<E> {
        auto view = lockAs<V>(weak);
        auto source = view ? std::dynamic_pointer_cast<Source>(view->dataSource.lock()) : nullptr;
        if (!source || indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= source->items.size())
            return std::nullopt;
        return source->items[static_cast<size_t>(indexPath.row)];
    });
}

}

template<>
class Reactive<View> {
public:
    explicit Reactive(View& base);

    rx::Binder<bool> isHidden() const;
    rx::Binder<double> alpha() const;
    rx::Binder<bool> isUserInteractionEnabled() const;
    rx::Binder<std::optional<Color>> backgroundColor() const;

protected:
    std::weak_ptr<View> base_;
};

template<>
class Reactive<Control> : public Reactive<View> {
public:
    using Reactive<View>::Reactive;

    rx::Binder<bool> isEnabled() const;
    rx::Binder<bool> isSelected() const;
    /// Every occurrence of `event`.
    rx::ControlEvent<rx::Unit> controlEvent(ControlEvent event) const;
};

template<>
class Reactive<Button> : public Reactive<Control> {
public:
    using Reactive<Control>::Reactive;

    /// Touch-up-inside.
    rx::ControlEvent<rx::Unit> tap() const;
    rx::Binder<std::optional<std::string>> title(ControlState state = ControlState::Normal) const;
    rx::Binder<std::shared_ptr<Image>> image(ControlState state = ControlState::Normal) const;
};

template<>
class Reactive<TextField> : public Reactive<Control> {
public:
    using Reactive<Control>::Reactive;

    /// The text at subscription, then after each editing event (begin, change, end, return) and
    /// value change; text set in code is not reported. Binding to it sets the text.
    rx::ControlProperty<std::string> text() const;
    /// The same as text(): a field's text is never nil here.
    rx::ControlProperty<std::string> orEmpty() const { return text(); }
};

template<>
class Reactive<Label> : public Reactive<View> {
public:
    using Reactive<View>::Reactive;

    rx::Binder<std::optional<std::string>> text() const;
    rx::Binder<std::optional<AttributedString>> attributedText() const;
    rx::Binder<Color> textColor() const;
};

template<>
class Reactive<ImageView> : public Reactive<View> {
public:
    using Reactive<View>::Reactive;

    rx::Binder<std::shared_ptr<Image>> image() const;
};

template<>
class Reactive<ActivityIndicatorView> : public Reactive<View> {
public:
    using Reactive<View>::Reactive;

    /// True starts, false stops.
    rx::Binder<bool> isAnimating() const;
};

template<>
class Reactive<Switch> : public Reactive<Control> {
public:
    using Reactive<Control>::Reactive;

    /// The state at subscription, then each flip by a person.
    rx::ControlProperty<bool> isOn() const;
    rx::ControlProperty<bool> value() const { return isOn(); }
};

template<>
class Reactive<SegmentedControl> : public Reactive<Control> {
public:
    using Reactive<Control>::Reactive;

    /// The index at subscription, then each choice by a person.
    rx::ControlProperty<int> selectedSegmentIndex() const;
    rx::ControlProperty<int> value() const { return selectedSegmentIndex(); }
};

template<>
class Reactive<DatePicker> : public Reactive<Control> {
public:
    using Reactive<Control>::Reactive;

    /// The date at subscription, then each pick by a person.
    rx::ControlProperty<dispatch::Time> date() const;
    rx::ControlProperty<dispatch::Time> value() const { return date(); }
};

template<>
class Reactive<TableView> : public Reactive<View> {
public:
    using Reactive<View>::Reactive;

    /// Binds arrays to the rows of section 0: each row's cell is dequeued with `cellIdentifier`,
    /// cast to Cell and passed to `configure(row, element, cell)`. The table keeps the binding's
    /// data source until the returned subscription is disposed.
    template<class Cell, class E, class F>
    rx::Disposable items(rx::Observable<std::vector<E>> const& source, std::string cellIdentifier, F configure) const
    {
        auto dataSource = std::make_shared<detail::TableItemsDataSource<E>>(
            [cellIdentifier, configure](TableView& tableView, IndexPath indexPath, E const& element) -> std::shared_ptr<TableViewCell> {
                auto cell = tableView.dequeueReusableCell(cellIdentifier, indexPath);
                if (auto* typed = dynamic_cast<Cell*>(cell.get()))
                    configure(indexPath.row, element, *typed);
                return cell;
            });
        return detail::bindItems<TableView>(base_, dataSource, source);
    }
    /// Binds arrays to rows with a closure that makes each cell: `make(tableView, row, element)`.
    template<class E, class F>
    rx::Disposable items(rx::Observable<std::vector<E>> const& source, F make) const
    {
        auto dataSource = std::make_shared<detail::TableItemsDataSource<E>>(
            [make](TableView& tableView, IndexPath indexPath, E const& element) -> std::shared_ptr<TableViewCell> {
                return make(tableView, indexPath.row, element);
            });
        return detail::bindItems<TableView>(base_, dataSource, source);
    }

    /// Rows a person selects.
    rx::ControlEvent<IndexPath> itemSelected() const;
    rx::ControlEvent<IndexPath> itemDeselected() const;
    /// The elements of the rows a person selects, for rows bound with items() of element E.
    template<class E>
    rx::ControlEvent<E> modelSelected() const
    {
        return rx::ControlEvent<E>(detail::modelsAt<TableView, detail::TableItemsDataSource<E>, E>(base_, itemSelected()));
    }
};

template<>
class Reactive<CollectionView> : public Reactive<View> {
public:
    using Reactive<View>::Reactive;

    template<class Cell, class E, class F>
    rx::Disposable items(rx::Observable<std::vector<E>> const& source, std::string cellIdentifier, F configure) const
    {
        auto dataSource = std::make_shared<detail::CollectionItemsDataSource<E>>(
            [cellIdentifier, configure](CollectionView& collectionView, IndexPath indexPath, E const& element) -> std::shared_ptr<CollectionViewCell> {
                auto cell = collectionView.dequeueReusableCell(cellIdentifier, indexPath);
                if (auto* typed = dynamic_cast<Cell*>(cell.get()))
                    configure(indexPath.item(), element, *typed);
                return cell;
            });
        return detail::bindItems<CollectionView>(base_, dataSource, source);
    }

    rx::ControlEvent<IndexPath> itemSelected() const;
    rx::ControlEvent<IndexPath> itemDeselected() const;
    template<class E>
    rx::ControlEvent<E> modelSelected() const
    {
        return rx::ControlEvent<E>(detail::modelsAt<CollectionView, detail::CollectionItemsDataSource<E>, E>(base_, itemSelected()));
    }
};

}
