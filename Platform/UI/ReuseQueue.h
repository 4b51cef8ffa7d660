/*
 * Keeps a stack of shared views for each identifier; dequeuing moves a view out, so the queue no
 * longer holds it.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Views set aside for reuse, by reuse identifier; the most recently queued comes out first.
template <class ViewType> class ReuseQueue {
public:
    void enqueue(const std::string& identifier, std::shared_ptr<ViewType> view) {
        queues_[identifier].push_back(std::move(view));
    }
    std::shared_ptr<ViewType> dequeue(const std::string& identifier) {
        auto it = queues_.find(identifier);
        // An identifier keeps its map entry after its last view leaves, so a missing entry and an
        // empty stack both give null.
        if (it == queues_.end() || it->second.empty()) return nullptr;
        auto view = std::move(it->second.back());
        it->second.pop_back();
        return view;
    }
    size_t count(const std::string& identifier) const {
        auto it = queues_.find(identifier);
        return it == queues_.end() ? 0 : it->second.size();
    }

private:
    std::map<std::string, std::vector<std::shared_ptr<ViewType>>> queues_;
};

} // namespace platform
