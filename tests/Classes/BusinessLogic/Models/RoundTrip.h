#pragma once

#include "Classes/BusinessLogic/Models/Base/BaseObject.h"
#include "Platform/Foundation/JSON.h"
#include "tests/support/JSONReaders.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace qvtest {

// One model read from a JSON fixture: it must write back exactly `written` (the fixture itself
// when empty), survive archiving as the same class, and pass `check` on its fields, read with
// either reader.
struct RoundTripCase {
    std::string className;
    std::function<std::shared_ptr<BaseObject>(platform::JSONView)> make;
    std::string fixture;
    std::string written;
    std::function<void(const BaseObject&)> check;
};

template <class T> std::shared_ptr<BaseObject> makeObject(platform::JSONView properties) {
    return BaseObject::objectWithProperties<T>(properties);
}

// Runs `check` on the object as a T.
template <class T>
std::function<void(const BaseObject&)> fields(std::function<void(const T&)> check) {
    return [check = std::move(check)](const BaseObject& object) {
        auto typed = dynamic_cast<const T*>(&object);
        ASSERT_TRUE(typed);
        check(*typed);
    };
}

inline void expectRoundTrip(const RoundTripCase& c) {
    for (const auto reader : kJSONReaders) {
        SCOPED_TRACE(testing::Message() << c.className << " read from the " << reader);
        JSONTexts texts(reader);
        auto object = c.make(texts(c.fixture));
        EXPECT_EQ(object->className(), c.className);
        EXPECT_EQ(object->dictionaryRepresentation(),
                  nlohmann::json::parse(c.written.empty() ? c.fixture : c.written));
        if (c.check) c.check(*object);

        auto restored = BaseObject::objectWithArchive(texts(object->archivedValue().dump()));
        ASSERT_TRUE(restored);
        EXPECT_EQ(restored->className(), c.className);
        EXPECT_TRUE(restored->isEqual(*object));
        if (c.check) c.check(*restored);
    }
}

} // namespace qvtest
