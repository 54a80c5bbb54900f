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
#include "platform/ui/SectionModel.h"
#include "platform/ui/TableView.h"

#include <algorithm>
#include <concepts>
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

/// Whether `next` only appends rows to the sections of `previous`: then the index paths of the
/// new rows, so that the rows on screen stay as they are. Anything else (a row changed, a
/// section added or retitled, nothing new, rows that cannot be compared) is a reload.
template<class E>
std::optional<std::vector<IndexPath>> appendedIndexPaths(std::vector<SectionModel<E>> const& previous, std::vector<SectionModel<E>> const& next)
{
    if constexpr (!std::equality_comparable<E>) {
        return std::nullopt;
    } else {
        if (previous.size() != next.size())
            return std::nullopt;
        std::vector<IndexPath> added;
        for (size_t section = 0; section < next.size(); ++section) {
            auto const& before = previous[section];
            auto const& after = next[section];
            if (before.header != after.header || before.items.size() > after.items.size()
                || !std::equal(before.items.begin(), before.items.end(), after.items.begin()))
                return std::nullopt;
            for (size_t row = before.items.size(); row < after.items.size(); ++row)
                added.emplace_back(static_cast<int>(row), static_cast<int>(section));
        }
        if (added.empty())
            return std::nullopt;
        return added;
    }
}

/// The sections of rows a binding shows, and the element at an index path.
template<class E>
struct BoundSections {
    std::vector<SectionModel<E>> sections;

    int count() const { return static_cast<int>(sections.size()); }
    int count(int section) const
    {
        return section >= 0 && section < count() ? static_cast<int>(sections[static_cast<size_t>(section)].items.size()) : 0;
    }
    E const* at(IndexPath indexPath) const
    {
        if (indexPath.row < 0 || indexPath.row >= count(indexPath.section))
            return nullptr;
        return &sections[static_cast<size_t>(indexPath.section)].items[static_cast<size_t>(indexPath.row)];
    }
};

/// The rows of a table bound to a stream of sections.
template<class E>
class TableItemsDataSource final : public TableViewDataSource, public BoundSections<E> {
public:
    using MakeCell = std::function<std::shared_ptr<TableViewCell>(TableView&, IndexPath, E const&)>;
    explicit TableItemsDataSource(MakeCell make)
        : make_(std::move(make))
    {
    }
    int numberOfSections(TableView&) override { return this->count(); }
    int numberOfRowsInSection(TableView&, int section) override { return this->count(section); }
    std::shared_ptr<TableViewCell> cellForRowAt(TableView& tableView, IndexPath indexPath) override
    {
        auto const* element = this->at(indexPath);
        return element ? make_(tableView, indexPath, *element) : nullptr;
    }
    std::optional<std::string> titleForHeaderInSection(TableView&, int section) override
    {
        return section >= 0 && section < this->count() ? this->sections[static_cast<size_t>(section)].header : std::nullopt;
    }

private:
    MakeCell make_;
};

/// The items of a collection bound to a stream of sections.
template<class E>
class CollectionItemsDataSource final : public CollectionViewDataSource, public BoundSections<E> {
public:
    using MakeCell = std::function<std::shared_ptr<CollectionViewCell>(CollectionView&, IndexPath, E const&)>;
    explicit CollectionItemsDataSource(MakeCell make)
        : make_(std::move(make))
    {
    }
    int numberOfSections(CollectionView&) override { return this->count(); }
    int numberOfItemsInSection(CollectionView&, int section) override { return this->count(section); }
    std::shared_ptr<CollectionViewCell> cellForItemAt(CollectionView& collectionView, IndexPath indexPath) override
    {
        auto const* element = this->at(indexPath);
        return element ? make_(collectionView, indexPath, *element) : nullptr;
    }

private:
    MakeCell make_;
};

inline void insertIndexPaths(TableView& view, std::vector<IndexPath> const& indexPaths) { view.insertRows(indexPaths, false); }
inline void insertIndexPaths(CollectionView& view, std::vector<IndexPath> const& indexPaths) { view.insertItems(indexPaths); }

/// Installs `source` in the view for as long as the subscription to `sections` lasts. Rows
/// appended to the sections shown are inserted; any other change reloads the view.
template<class V, class Source, class E>
rx::Disposable bindSections(std::weak_ptr<View> weak, std::shared_ptr<Source> source, rx::Observable<std::vector<SectionModel<E>>> const& sections)
{
    auto view = lockAs<V>(weak);
    if (!view)
        return rx::Disposable();
    view->retainDataSource(source);
    view->reloadData();
    auto subscription = sections.subscribe([weak, source](std::vector<SectionModel<E>> const& values) {
        auto appended = appendedIndexPaths(source->sections, values);
        source->sections = values;
        auto alive = lockAs<V>(weak);
        if (!alive || alive->dataSource.lock() != source)
            return;
        if (appended)
            insertIndexPaths(*alive, *appended);
        else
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

/// Arrays as the rows of section 0.
template<class E>
rx::Observable<std::vector<SectionModel<E>>> oneSection(rx::Observable<std::vector<E>> const& items)
{
    return items.map([](std::vector<E> const& values) { return std::vector<SectionModel<E>> { { std::nullopt, values } }; });
}

/// Rows (items) as they are about to show, from the view's display observers.
template<class V>
rx::Observable<IndexPath> displays(std::weak_ptr<View> weak)
{
    return rx::Observable<IndexPath>::create([weak](rx::Observer<IndexPath> const& observer) {
        auto view = lockAs<V>(weak);
        if (!view) {
            observer.onCompleted();
            return rx::Disposable();
        }
        int token = view->addDisplayObserver([observer](IndexPath indexPath) { observer.onNext(indexPath); });
        int deinit = view->addDeinitHandler([observer] { observer.onCompleted(); });
        return rx::Disposable::create([weak, token, deinit] {
            if (auto alive = lockAs<V>(weak)) {
                alive->removeDisplayObserver(token);
                alive->removeDeinitHandler(deinit);
            }
        });
    });
}

/// The displays of the last row of the last section that has rows.
template<class V, class Count>
rx::Observable<rx::Unit> lastDisplays(std::weak_ptr<View> weak, Count count)
{
    return displays<V>(weak).filter([weak, count](IndexPath indexPath) {
        auto view = lockAs<V>(weak);
        if (!view)
            return false;
        int sections = view->numberOfSections();
        for (int section = sections - 1; section >= 0; --section) {
            int rows = count(*view, section);
            if (rows > 0)
                return indexPath == IndexPath(rows - 1, section);
        }
        return false;
    }).map([](IndexPath) { return rx::Unit {}; });
}

/// The model of a selected row, when the rows come from an items binding of element E.
template<class V, class Source, class E>
rx::Observable<E> modelsAt(std::weak_ptr<View> weak, rx::Observable<IndexPath> const& indexPaths)
{
    return indexPaths.compactMap([weak](IndexPath indexPath) -> std::optional<E> {
        auto view = lockAs<V>(weak);
        auto source = view ? std::dynamic_pointer_cast<Source>(view->dataSource.lock()) : nullptr;
        auto const* element = source ? source->at(indexPath) : nullptr;
        if (!element)
            return std::nullopt;
        return *element;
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
    /// cast to Cell and passed to `configure(row, element, cell)`. Rows appended to those shown
    /// are inserted (the rows shown keep their cells); any other change reloads the table. The
    /// table keeps the binding's data source until the returned subscription is disposed.
    template<class Cell, class E, class F>
    rx::Disposable items(rx::Observable<std::vector<E>> const& source, std::string cellIdentifier, F configure) const
    {
        return sections<Cell>(detail::oneSection(source), std::move(cellIdentifier),
            [configure](IndexPath indexPath, E const& element, Cell& cell) { configure(indexPath.row, element, cell); });
    }
    /// Binds arrays to rows with a closure that makes each cell: `make(tableView, row, element)`.
    template<class E, class F>
    rx::Disposable items(rx::Observable<std::vector<E>> const& source, F make) const
    {
        auto dataSource = std::make_shared<detail::TableItemsDataSource<E>>(
            [make](TableView& tableView, IndexPath indexPath, E const& element) -> std::shared_ptr<TableViewCell> {
                return make(tableView, indexPath.row, element);
            });
        return detail::bindSections<TableView>(base_, dataSource, detail::oneSection(source));
    }
    /// Binds sections (a header title and rows each) as items() binds rows:
    /// `configure(indexPath, element, cell)`; appended rows are inserted, other changes reload.
    template<class Cell, class E, class F>
    rx::Disposable sections(rx::Observable<std::vector<SectionModel<E>>> const& source, std::string cellIdentifier, F configure) const
    {
        auto dataSource = std::make_shared<detail::TableItemsDataSource<E>>(
            [cellIdentifier, configure](TableView& tableView, IndexPath indexPath, E const& element) -> std::shared_ptr<TableViewCell> {
                auto cell = tableView.dequeueReusableCell(cellIdentifier, indexPath);
                if (auto* typed = dynamic_cast<Cell*>(cell.get()))
                    configure(indexPath, element, *typed);
                return cell;
            });
        return detail::bindSections<TableView>(base_, dataSource, source);
    }

    /// Rows a person selects.
    rx::ControlEvent<IndexPath> itemSelected() const;
    rx::ControlEvent<IndexPath> itemDeselected() const;
    /// The elements of the rows a person selects, for rows bound with items() or sections() of element E.
    template<class E>
    rx::ControlEvent<E> modelSelected() const
    {
        return rx::ControlEvent<E>(detail::modelsAt<TableView, detail::TableItemsDataSource<E>, E>(base_, itemSelected()));
    }
    /// Each row about to show, after its cell was configured.
    rx::ControlEvent<IndexPath> willDisplayCell() const;
    /// Each time the last row (of the last section with rows) is about to show: where a paged
    /// list asks for its next page.
    rx::ControlEvent<rx::Unit> willDisplayLast() const;
};

template<>
class Reactive<CollectionView> : public Reactive<View> {
public:
    using Reactive<View>::Reactive;

    /// As the table's: `configure(item, element, cell)` for the items of section 0.
    template<class Cell, class E, class F>
    rx::Disposable items(rx::Observable<std::vector<E>> const& source, std::string cellIdentifier, F configure) const
    {
        return sections<Cell>(detail::oneSection(source), std::move(cellIdentifier),
            [configure](IndexPath indexPath, E const& element, Cell& cell) { configure(indexPath.item(), element, cell); });
    }
    /// As the table's: `configure(indexPath, element, cell)`; section headers are not shown.
    template<class Cell, class E, class F>
    rx::Disposable sections(rx::Observable<std::vector<SectionModel<E>>> const& source, std::string cellIdentifier, F configure) const
    {
        auto dataSource = std::make_shared<detail::CollectionItemsDataSource<E>>(
            [cellIdentifier, configure](CollectionView& collectionView, IndexPath indexPath, E const& element) -> std::shared_ptr<CollectionViewCell> {
                auto cell = collectionView.dequeueReusableCell(cellIdentifier, indexPath);
                if (auto* typed = dynamic_cast<Cell*>(cell.get()))
                    configure(indexPath, element, *typed);
                return cell;
            });
        return detail::bindSections<CollectionView>(base_, dataSource, source);
    }

    rx::ControlEvent<IndexPath> itemSelected() const;
    rx::ControlEvent<IndexPath> itemDeselected() const;
    template<class E>
    rx::ControlEvent<E> modelSelected() const
    {
        return rx::ControlEvent<E>(detail::modelsAt<CollectionView, detail::CollectionItemsDataSource<E>, E>(base_, itemSelected()));
    }
    /// Each item about to show, after its cell was configured.
    rx::ControlEvent<IndexPath> willDisplayCell() const;
    /// Each time the last item (of the last section with items) is about to show.
    rx::ControlEvent<rx::Unit> willDisplayLast() const;
};

}
