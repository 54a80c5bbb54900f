// CurrentValue.h - the value a variable holds now, read as a subscriber gets it.
#pragma once

#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"

namespace test {

/// What a new subscriber of `variable` receives first. Unlike `value()` this is sound for a
/// boolean variable, whose store lends no reference to its last element.
template<class T>
T currentValue(rx::Variable<T> const& variable)
{
    T value {};
    rx::DisposeBag bag;
    variable.asObservable().subscribe([&value](T const& current) { value = current; }).disposed(bag);
    return value;
}

}
