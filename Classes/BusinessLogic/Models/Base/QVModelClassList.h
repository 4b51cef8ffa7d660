#pragma once

#include <cstddef>
#include <type_traits>

// A list of data classes, known when compiling: the classes may still be incomplete.
template <class... Classes> struct QVModelClassList {
    static constexpr std::size_t count = sizeof...(Classes);
    template <class T> static constexpr bool contains = (std::is_same_v<T, Classes> || ...);

    // Calls visit(std::type_identity<T>()) for each class, in order.
    template <class Visit> static void forEach(Visit&& visit) {
        (visit(std::type_identity<Classes>()), ...);
    }
};
