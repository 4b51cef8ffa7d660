/*
 * Lets cache tests start without keys left by an earlier test and build feed objects whose
 * identifier and title may each be absent.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Platform/Storage/ObjectCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

// Every test starts from an empty shared cache.
class CacheTest : public testing::Test {
protected:
    void SetUp() override { platform::ObjectCache::shared()->removeAllObjects(); }

    // The title lands in objectDescription; leaving it out stores nullopt there.
    static std::shared_ptr<QVFeedObject> reference(std::optional<std::string> uniqueID,
                                                   std::optional<std::string> title = {}) {
        auto object = std::make_shared<QVFeedObject>();
        object->uniqueID = std::move(uniqueID);
        object->objectDescription = std::move(title);
        return object;
    }
};
