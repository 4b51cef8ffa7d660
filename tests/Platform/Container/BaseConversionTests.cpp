/*
 * Runs convertToBase over a table of conversions, each row giving an untyped pointer, the pointer
 * types of a class and a base, the expected answer and the expected address afterwards. The small
 * hierarchies supply the layouts that matter: a base away from the object's start, a virtual base,
 * an ambiguous base and a private one. Expected addresses come from static_cast, so no offset is
 * written by hand.
 */
#include "Platform/Container/BaseConversion.h"

#include <gtest/gtest.h>

#include <typeinfo>

using platform::convertToBase;

namespace {

struct Named {
    virtual ~Named() = default;
    int name = 1;
};
struct Counted {
    virtual ~Counted() = default;
    int count = 2;
};
struct Shared {
    virtual ~Shared() = default;
    int shared = 3;
};
// Shared is inherited virtually and Named is not, so a Diamond holds one Shared but two Named: its
// pointer converts to Shared* and not to Named*.
struct Left : virtual Shared, Named {};
struct Right : virtual Shared, Named {};
// Counted first, so no other base starts where the object does; Named twice, so it is ambiguous.
struct Diamond : Counted, Left, Right {};
struct Hidden : private Counted, public Named {};
struct Unrelated {
    virtual ~Unrelated() = default;
};

} // namespace

TEST(BaseConversion, ConvertsAsAHandlerForTheBaseWouldCatchThePointer) {
    Diamond diamond;
    Hidden hidden;
    struct Case {
        const char* name;
        void* object;
        const std::type_info& classPointer;
        const std::type_info& basePointer;
        bool converts;
        void* expected;
    };
    const Case cases[] = {
        {"the class itself", &diamond, typeid(Diamond*), typeid(Diamond*), true, &diamond},
        {"first base", &diamond, typeid(Diamond*), typeid(Counted*), true,
         static_cast<Counted*>(&diamond)},
        {"base at an offset", &diamond, typeid(Diamond*), typeid(Right*), true,
         static_cast<Right*>(&diamond)},
        {"virtual base", &diamond, typeid(Diamond*), typeid(Shared*), true,
         static_cast<Shared*>(&diamond)},
        {"ambiguous base", &diamond, typeid(Diamond*), typeid(Named*), false, &diamond},
        {"private base", &hidden, typeid(Hidden*), typeid(Counted*), false, &hidden},
        {"public base beside a private one", &hidden, typeid(Hidden*), typeid(Named*), true,
         static_cast<Named*>(&hidden)},
        {"unrelated class", &diamond, typeid(Diamond*), typeid(Unrelated*), false, &diamond},
        {"derived class", static_cast<Right*>(&diamond), typeid(Right*), typeid(Diamond*), false,
         static_cast<Right*>(&diamond)},
        {"null to a virtual base", nullptr, typeid(Diamond*), typeid(Shared*), true, nullptr},
        {"null to an ambiguous base", nullptr, typeid(Diamond*), typeid(Named*), false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The call moves the pointer in place, so each row works on a copy.
        void* object = c.object;
        EXPECT_EQ(convertToBase(object, c.classPointer, c.basePointer), c.converts);
        // Refused rows expect the original address, so a failed conversion must leave the pointer
        // as it was. Null stays null even for a virtual base, where there is no object to read an
        // offset from.
        EXPECT_EQ(object, c.expected);
    }
}
