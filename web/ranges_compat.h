// The few range algorithms the game uses, for the browser build only: the C++ library that
// comes with Debian's Emscripten (libc++ 14) does not have them yet. Included into every file
// of that build by web/CMakeLists.txt; with a newer library it adds nothing.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
namespace std::ranges {

template <class Range, class T>
auto find(Range&& range, const T& value) {
  return std::find(std::begin(range), std::end(range), value);
}

template <class Range, class T, class Projection>
auto find(Range&& range, const T& value, Projection projection) {
  return std::find_if(std::begin(range), std::end(range),
                      [&](const auto& item) { return std::invoke(projection, item) == value; });
}

template <class Range, class Predicate>
bool all_of(Range&& range, Predicate predicate) {
  return std::all_of(std::begin(range), std::end(range), predicate);
}

template <class Range, class Predicate>
bool any_of(Range&& range, Predicate predicate) {
  return std::any_of(std::begin(range), std::end(range), predicate);
}

template <class Range, class Predicate>
bool none_of(Range&& range, Predicate predicate) {
  return std::none_of(std::begin(range), std::end(range), predicate);
}

template <class Range, class T>
auto count(Range&& range, const T& value) {
  return std::count(std::begin(range), std::end(range), value);
}

}  // namespace std::ranges
#endif
