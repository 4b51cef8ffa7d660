#pragma once

#include <concepts>
#include <memory>

namespace qv {

template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// Equality as collections of objects judge it: objects held by pointer compare by value where
// their class defines equality, and by identity otherwise.
template <class T> bool objectsEqual(const T& a, const T& b) {
    if constexpr (IsSharedPtr<T>::value) {
        if (a == b) return true;
        if (!a || !b) return false;
        if constexpr (std::equality_comparable<typename T::element_type>) {
            return *a == *b;
        } else {
            return false;
        }
    } else {
        return a == b;
    }
}

} // namespace qv
