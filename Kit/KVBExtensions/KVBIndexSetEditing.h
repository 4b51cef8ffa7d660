#pragma once

#include "Platform/Foundation/QVAssert.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

// The platform's array edits by index set. Those named for their result work on copies and leave
// the given array alone; `insert` changes it in place. Indexes that do not fit are programming
// errors and fail an assertion.
namespace KVBIndexSetEditing {

// The items take the indexes of the new array, in ascending order.
template <class T>
std::vector<T> inserting(const std::vector<T>& array, const std::vector<T>& items,
                         const std::set<int64_t>& indexes) {
    QV_ASSERT(items.size() == indexes.size(), "Each inserted item needs an index of its own");
    std::vector<T> result;
    result.reserve(array.size() + items.size());
    auto item = items.begin();
    auto next = array.begin();
    auto index = indexes.begin();
    for (int64_t position = 0; position < static_cast<int64_t>(array.size() + items.size());
         ++position) {
        if (index != indexes.end() && *index == position) {
            result.push_back(*item++);
            ++index;
        } else {
            result.push_back(*next++);
        }
    }
    QV_ASSERT(index == indexes.end(), "An insertion index lies beyond the end of the array");
    return result;
}

// As `inserting`, into the array itself: a few items added to a long array cost what they add.
template <class T>
void insert(std::vector<T>& array, std::vector<T> items, const std::set<int64_t>& indexes) {
    QV_ASSERT(items.size() == indexes.size(), "Each inserted item needs an index of its own");
    auto item = items.begin();
    for (int64_t index : indexes) {
        QV_ASSERT(index >= 0 && index <= static_cast<int64_t>(array.size()),
                  "An insertion index lies beyond the end of the array");
        array.insert(array.begin() + index, std::move(*item++));
    }
}

template <class T>
std::vector<T> removing(const std::vector<T>& array, const std::set<int64_t>& indexes) {
    std::vector<T> result;
    result.reserve(array.size());
    for (size_t i = 0; i < array.size(); ++i) {
        if (!indexes.contains(static_cast<int64_t>(i))) result.push_back(array[i]);
    }
    return result;
}

// The items replace those at the indexes, in ascending order.
template <class T>
std::vector<T> replacing(const std::vector<T>& array, const std::set<int64_t>& indexes,
                         const std::vector<T>& items) {
    QV_ASSERT(items.size() == indexes.size(), "Each replacing item needs an index of its own");
    std::vector<T> result = array;
    auto item = items.begin();
    for (int64_t index : indexes) {
        QV_ASSERT(index >= 0 && index < static_cast<int64_t>(result.size()),
                  "A replaced index lies beyond the end of the array");
        result[static_cast<size_t>(index)] = *item++;
    }
    return result;
}

// The index of `item` in the array; none for a null item or one the array does not hold.
template <class T>
std::optional<int64_t> indexOf(const std::vector<std::shared_ptr<T>>& array,
                               const std::shared_ptr<T>& item) {
    auto it = std::find(array.begin(), array.end(), item);
    if (!item || it == array.end()) return std::nullopt;
    return it - array.begin();
}

// The index of each member in the array, in the members' order. A member the array does not hold
// fails the assertion with `missing()`, which is built only then.
template <class T, class Message>
std::vector<int64_t> indexesOfMembers(const std::vector<T>& array, const std::vector<T>& members,
                                      [[maybe_unused]] const Message& missing) {
    std::vector<int64_t> indexes;
    indexes.reserve(members.size());
    for (const auto& member : members) {
        auto it = std::find(array.begin(), array.end(), member);
        QV_ASSERT(it != array.end(), missing().c_str());
        indexes.push_back(it - array.begin());
    }
    return indexes;
}

} // namespace KVBIndexSetEditing
