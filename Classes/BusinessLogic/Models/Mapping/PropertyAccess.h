#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

// Reaches a mapped field of class T through its getter and setter, for a field whose setting
// does more than store the value. Without a setter the field is only written to JSON.
template <class T, class V, class Getter, class Setter> struct PropertyAccess {
    using Owner = T;
    using Value = V;

    Getter getter;
    Setter setter;

    decltype(auto) get(const T& object) const { return (object.*getter)(); }
    void set(T& object, V value) const {
        if constexpr (!std::is_same_v<Setter, std::nullptr_t>) (object.*setter)(std::move(value));
    }
};

template <class T, class G> auto property(G (T::*getter)() const) {
    return PropertyAccess<T, std::remove_cvref_t<G>, G (T::*)() const, std::nullptr_t>{getter,
                                                                                       nullptr};
}

template <class T, class G, class S> auto property(G (T::*getter)() const, void (T::*setter)(S)) {
    return PropertyAccess<T, std::remove_cvref_t<G>, G (T::*)() const, void (T::*)(S)>{getter,
                                                                                       setter};
}
