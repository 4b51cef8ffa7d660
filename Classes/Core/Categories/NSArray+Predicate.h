#pragma once

#include "Classes/Core/Categories/ObjectEquality.h"

#include <functional>
#include <optional>
#include <typeinfo>
#include <vector>

// Filters of object lists. A key path is a typed projection: a member pointer or a callable
// from the element to the value compared.
namespace ArrayPredicate {

template <class T, class V, class KeyPath>
std::vector<T> objectsWithValueForKeyPath(const std::vector<T>& array, const V& value,
                                          KeyPath keyPath) {
    std::vector<T> result;
    for (const auto& element : array) {
        if (qv::objectsEqual<V>(std::invoke(keyPath, element), value)) result.push_back(element);
    }
    return result;
}

// Elements that satisfy every (value i, key path i) pair; nothing when the counts differ, and
// every element when there are no pairs.
template <class T, class V>
std::optional<std::vector<T>>
objectsWithValuesForKeyPaths(const std::vector<T>& array, const std::vector<V>& values,
                             const std::vector<std::function<V(const T&)>>& keyPaths) {
    if (values.size() != keyPaths.size()) return std::nullopt;
    std::vector<T> result;
    for (const auto& element : array) {
        bool all = true;
        for (size_t i = 0; i < values.size() && all; ++i) {
            all = qv::objectsEqual<V>(keyPaths[i](element), values[i]);
        }
        if (all) result.push_back(element);
    }
    return result;
}

// Elements whose class is exactly C; instances of a subclass do not qualify.
template <class C, class T> std::vector<T> objectsWithClass(const std::vector<T>& array) {
    std::vector<T> result;
    for (const auto& element : array) {
        if (element && typeid(*element) == typeid(C)) result.push_back(element);
    }
    return result;
}

template <class T, class V, class KeyPath>
std::optional<T> firstObjectWithValueForKeyPath(const std::vector<T>& array, const V& value,
                                                KeyPath keyPath) {
    for (const auto& element : array) {
        if (qv::objectsEqual<V>(std::invoke(keyPath, element), value)) return element;
    }
    return std::nullopt;
}

template <class C, class T> std::optional<T> firstObjectWithClass(const std::vector<T>& array) {
    for (const auto& element : array) {
        if (element && typeid(*element) == typeid(C)) return element;
    }
    return std::nullopt;
}

// Removes in place every element that objectsWithValueForKeyPath selects.
template <class T, class V, class KeyPath>
void removeObjectsWithValueForKeyPath(std::vector<T>& array, const V& value, KeyPath keyPath) {
    std::erase_if(array, [&](const T& element) {
        return qv::objectsEqual<V>(std::invoke(keyPath, element), value);
    });
}

} // namespace ArrayPredicate
