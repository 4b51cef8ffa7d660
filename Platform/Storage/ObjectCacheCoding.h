#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace platform {

// An object the object cache can keep: it writes itself as one JSON value (its archive), from
// which the reader's decoder rebuilds an equal object.
class ObjectCacheCoding {
public:
    virtual ~ObjectCacheCoding() = default;
    virtual nlohmann::json archivedValue() const = 0;
    // The archive as the cache stores it: compact JSON text, invalid UTF-8 replaced.
    std::string archivedText() const;
    // The same text in place of what `text` held, in its storage, so that a batch of archives
    // written one after another allocates once. By default the dump of archivedValue(); a class
    // that can write the text directly overrides it.
    virtual void writeArchivedText(std::string& text) const;
};

} // namespace platform
