/*
 * Turns live objects into frozen archive texts that can be stored later, whatever their owners
 * change meanwhile. One shared block holds the joined text and the archives viewing parts of it,
 * and each returned pointer keeps that whole block alive.
 */
#include "Platform/Storage/ObjectCacheArchive.h"

#include "Platform/Foundation/JSON.h"

#include <string>

namespace platform {

struct ObjectCacheArchive::Shared {
    std::string text;
    std::vector<ObjectCacheArchive> archives;

    explicit Shared(const std::vector<const ObjectCacheCoding*>& objects) {
        std::vector<size_t> ends;
        ends.reserve(objects.size());
        // Each archive is written over the one before it, so the scratch text grows to the largest.
        std::string archive;
        for (const auto* object : objects) {
            object->writeArchivedText(archive);
            text += archive;
            ends.push_back(text.size());
        }
        // Views are cut only once the text is complete, since appending may move its storage.
        // Archives of 5 and 3 bytes give ends 5 and 8, hence the ranges 0 to 5 and 5 to 8.
        archives.reserve(ends.size());
        const std::string_view all(text);
        size_t begin = 0;
        for (size_t end : ends) {
            archives.push_back(ObjectCacheArchive(all.substr(begin, end - begin)));
            begin = end;
        }
    }
};

std::shared_ptr<const ObjectCacheArchive> ObjectCacheArchive::of(const ObjectCacheCoding& object) {
    return ofEach({&object}).front();
}

std::vector<std::shared_ptr<const ObjectCacheArchive>>
ObjectCacheArchive::ofEach(const std::vector<const ObjectCacheCoding*>& objects) {
    const auto shared = std::make_shared<const Shared>(objects);
    std::vector<std::shared_ptr<const ObjectCacheArchive>> archives;
    archives.reserve(shared->archives.size());
    // Each pointer shares ownership of the block but points at one archive inside it.
    for (const auto& archive : shared->archives)
        archives.emplace_back(shared, &archive);
    return archives;
}

nlohmann::json ObjectCacheArchive::archivedValue() const {
    return nlohmann::json::parse(text_);
}

void ObjectCacheArchive::writeArchivedText(std::string& text) const {
    text.assign(text_);
}

} // namespace platform
