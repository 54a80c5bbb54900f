// Precompiled.h - the headers nearly every file of the app parses: built once, forced into every
// file of the app library and the presenter (cmake/Plenwick.cmake). Only stable, widely used
// headers belong here: a change to any of them rebuilds all those files.
#pragma once

// The standard library.
#include <algorithm>
#include <any>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

// The JSON library, behind our Dict.
#include <nlohmann/json.hpp>

// Streams and views.
#include "platform/json/Dict.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/View.h"
