#pragma once

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Mapping/FieldMappingEntry.h"
#include "Classes/BusinessLogic/Models/Mapping/ManyMappingKind.h"
#include "Classes/BusinessLogic/Models/Mapping/PropertyAccess.h"

// The references of a block: a JSON array of objects becomes new C objects (a reference class),
// kept as references; null clears them. Include in a block's .cpp, where its mapping is built.
template <class C> struct QVFeedItemsMappingKind {
    using Value = QVFeedBlockProtocol::FeedObjects;

    static constexpr bool isRelationship = true;

    std::optional<Value> read(std::string_view, platform::JSONView value) const {
        return ManyMappingKind<C>::template readAs<QVFeedObject>(value);
    }

    bool write(const Value& value, nlohmann::json& json) const {
        return ManyMappingKind<QVFeedObject>().write(value, json);
    }
};

template <class C> std::shared_ptr<const MappingEntry> feedItems(std::string keyPath) {
    return makeFieldMappingEntry(std::move(keyPath),
                                 property(&QVFeedBlock::feedObjects, &QVFeedBlock::setFeedObjects),
                                 QVFeedItemsMappingKind<C>{});
}
