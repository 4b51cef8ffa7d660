#pragma once

#include "Platform/Storage/ObjectCacheCoding.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// The archives of a list change's members, taken where the objects are owned for the list queue to
// write: one text for them all, not a string each. Every page of the feed writes the whole list
// again, thousands of archives of a few kilobytes each; made one by one on the main thread, they
// lay among the page's long-lived rows, and the holes they left grew with the list and stayed
// resident. A text that large is mapped on its own and goes back to the system whole.
class QVMemberArchives {
public:
    // The archive of each object, in order.
    static std::shared_ptr<const QVMemberArchives>
    of(const std::vector<const platform::ObjectCacheCoding*>& objects);

    size_t size() const { return archives_.size(); }
    // The archive of the object at `index`, which keeps the whole text alive.
    static std::shared_ptr<const platform::ObjectCacheCoding>
    archive(const std::shared_ptr<const QVMemberArchives>& archives, size_t index);

private:
    class Archive final : public platform::ObjectCacheCoding {
    public:
        Archive(const std::string& text, size_t begin, size_t end)
            : text_(&text), begin_(begin), end_(end) {}
        nlohmann::json archivedValue() const override;
        void writeArchivedText(std::string& text) const override;

    private:
        const std::string* text_;
        size_t begin_;
        size_t end_;
    };

    std::string text_;
    std::vector<Archive> archives_;
};
