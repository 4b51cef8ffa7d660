#pragma once

// Reaches a mapped field that is a data member of class T.
template <class T, class V> struct MemberAccess {
    using Owner = T;
    using Value = V;

    V T::*member;

    const V& get(const T& object) const { return object.*member; }
    V& field(T& object) const { return object.*member; }
    void set(T& object, V&& value) const { object.*member = std::move(value); }
};
