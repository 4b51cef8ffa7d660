#pragma once

#include "Classes/Core/Categories/ObjectEquality.h"

#include <algorithm>
#include <vector>

namespace ArrayAdditions {

// All of `first`, then all of `second`; a missing array contributes nothing.
template <class T>
std::vector<T> arrayWithObjectsFromArrayAndArray(const std::vector<T>* first,
                                                 const std::vector<T>* second) {
    std::vector<T> result;
    if (first) result.insert(result.end(), first->begin(), first->end());
    if (second) result.insert(result.end(), second->begin(), second->end());
    return result;
}

// A copy without every element equal to any element of `removed`.
template <class T>
std::vector<T> arrayByRemovingObjectsInArray(const std::vector<T>& array,
                                             const std::vector<T>& removed) {
    std::vector<T> result;
    for (const auto& element : array) {
        bool drop = std::any_of(removed.begin(), removed.end(),
                                [&](const T& other) { return qv::objectsEqual(element, other); });
        if (!drop) result.push_back(element);
    }
    return result;
}

// Each element once, at the place of its first occurrence.
template <class T> std::vector<T> arrayByRemovingDuplicates(const std::vector<T>& array) {
    std::vector<T> result;
    for (const auto& element : array) {
        bool seen = std::any_of(result.begin(), result.end(),
                                [&](const T& kept) { return qv::objectsEqual(element, kept); });
        if (!seen) result.push_back(element);
    }
    return result;
}

} // namespace ArrayAdditions
