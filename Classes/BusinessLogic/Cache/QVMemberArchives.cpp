/*
 * Packs the archived texts of many objects into one string and hands out each as a range of it,
 * copied or parsed only when asked for.
 */
#include "Classes/BusinessLogic/Cache/QVMemberArchives.h"

#include "Platform/Foundation/JSON.h"

#include <string_view>

std::shared_ptr<const QVMemberArchives>
QVMemberArchives::of(const std::vector<const platform::ObjectCacheCoding*>& objects) {
    auto archives = std::make_shared<QVMemberArchives>();
    std::vector<size_t> ends;
    ends.reserve(objects.size());
    // Each archive is written over the one before it, so the scratch text grows to the largest.
    std::string archive;
    for (const auto* object : objects) {
        object->writeArchivedText(archive);
        archives->text_ += archive;
        ends.push_back(archives->text_.size());
    }
    // Ranges are cut once the text is complete: texts of 5 and 7 characters give ends 5 and 12,
    // hence ranges 0 to 5 and 5 to 12.
    archives->archives_.reserve(ends.size());
    size_t begin = 0;
    for (size_t end : ends) {
        archives->archives_.emplace_back(archives->text_, begin, end);
        begin = end;
    }
    return archives;
}

std::shared_ptr<const platform::ObjectCacheCoding>
QVMemberArchives::archive(const std::shared_ptr<const QVMemberArchives>& archives, size_t index) {
    // Points at one element while sharing ownership of the whole; an index out of range throws
    // std::out_of_range.
    return {archives, &archives->archives_.at(index)};
}

nlohmann::json QVMemberArchives::Archive::archivedValue() const {
    return nlohmann::json::parse(std::string_view(*text_).substr(begin_, end_ - begin_));
}

void QVMemberArchives::Archive::writeArchivedText(std::string& text) const {
    text.assign(std::string_view(*text_).substr(begin_, end_ - begin_));
}
