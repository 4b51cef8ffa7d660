/*
 * Exercises four small helpers: joining and thinning out arrays, filtering them by key path or
 * class, turning a device token into hex, and building application errors. The array tests share a
 * pair of types held through shared pointers, which lets them tell equality of value from identity
 * of object. Where order matters, results are compared with whole expected arrays.
 */
#include "Classes/Core/Categories/NSArray+Additions.h"
#include "Classes/Core/Categories/NSArray+Predicate.h"
#include "Classes/Core/Categories/NSData+DeviceToken.h"
#include "Classes/Core/Categories/NSError+ApplicationErrors.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Equality looks at name and age only, and the tests of removal by value rest on it. The virtual
// destructor makes the type polymorphic, so the run-time class of an object can be told through a
// Person pointer.
struct Person {
    virtual ~Person() = default;
    std::string name;
    int age = 0;
    Person(std::string n, int a) : name(std::move(n)), age(a) {}
    bool operator==(const Person& other) const { return name == other.name && age == other.age; }
};
// Adds no data, so only its class sets a Member apart from a Person.
struct Member : Person {
    using Person::Person;
};

using People = std::vector<std::shared_ptr<Person>>;

} // namespace

TEST(ArrayAdditions, ConcatenatesRemovesAndDeduplicatesByValue) {
    std::vector<std::string> a{"a", "b"}, b{"c"};
    EXPECT_EQ(ArrayAdditions::arrayWithObjectsFromArrayAndArray(&a, &b),
              (std::vector<std::string>{"a", "b", "c"}));
    // A null array counts as an empty one, which leaves just b.
    EXPECT_EQ(ArrayAdditions::arrayWithObjectsFromArrayAndArray<std::string>(nullptr, &b), b);

    // The first of equal elements keeps its place: a, b, a, c, b gives a, b, c.
    EXPECT_EQ(ArrayAdditions::arrayByRemovingDuplicates(
                  std::vector<std::string>{"a", "b", "a", "c", "b"}),
              (std::vector<std::string>{"a", "b", "c"}));

    // Distinct objects that are equal in value count as the same element.
    People people{std::make_shared<Person>("ann", 30), std::make_shared<Person>("bob", 40),
                  std::make_shared<Person>("ann", 30)};
    auto unique = ArrayAdditions::arrayByRemovingDuplicates(people);
    ASSERT_EQ(unique.size(), 2u);
    // Comparing shared pointers compares addresses, so this proves that the first "ann" survived
    // and not its equal at index 2.
    EXPECT_EQ(unique[0], people[0]);
    // The object to remove is a new one that is not in the array, yet both entries equal to it go.
    auto rest = ArrayAdditions::arrayByRemovingObjectsInArray(
        people, People{std::make_shared<Person>("ann", 30)});
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0]->name, "bob");
}

TEST(ArrayPredicate, FiltersByKeyPathAndExactClass) {
    auto ann = std::make_shared<Person>("ann", 30);
    auto bob = std::make_shared<Member>("bob", 30);
    auto cat = std::make_shared<Person>("cat", 40);
    People people{ann, bob, cat};

    EXPECT_EQ(ArrayPredicate::objectsWithValueForKeyPath(people, 30, &Person::age),
              (People{ann, bob}));
    // The match is on the exact class: bob is left out although a Member is also a Person.
    EXPECT_EQ(ArrayPredicate::objectsWithClass<Person>(people), (People{ann, cat}));
    EXPECT_EQ(ArrayPredicate::firstObjectWithClass<Member>(people), bob);
    EXPECT_FALSE(ArrayPredicate::firstObjectWithValueForKeyPath(people, 99, &Person::age));

    using KeyPath = std::function<int(const std::shared_ptr<Person>&)>;
    KeyPath age = [](const auto& p) { return p->age; };
    KeyPath nameLength = [](const auto& p) { return int(p->name.size()); };
    // Values and key paths pair up by index, and an object must match every pair. All the names
    // have three letters, so the age decides: ann and bob have 30, cat has 40.
    EXPECT_EQ(ArrayPredicate::objectsWithValuesForKeyPaths(people, std::vector<int>{30, 3},
                                                           std::vector<KeyPath>{age, nameLength}),
              (People{ann, bob}));
    // Two values against one key path cannot be paired, and that gives no result at all.
    EXPECT_FALSE(ArrayPredicate::objectsWithValuesForKeyPaths(people, std::vector<int>{30, 3},
                                                              std::vector<KeyPath>{age}));
    // With no conditions to fail, everyone matches.
    EXPECT_EQ(ArrayPredicate::objectsWithValuesForKeyPaths(people, std::vector<int>{},
                                                           std::vector<KeyPath>{}),
              people);

    // Works on the array in place, unlike the filters above.
    ArrayPredicate::removeObjectsWithValueForKeyPath(people, 30, &Person::age);
    EXPECT_EQ(people, (People{cat}));
}

TEST(DataDeviceToken, HexDigitsInOrder) {
    // The explicit length makes a string of exactly two bytes. Each byte gives two digits, so 0x0a
    // keeps its leading zero.
    EXPECT_EQ(DataDeviceToken::deviceToken(std::string("\x0a\xff", 2)), "0aff");
    EXPECT_EQ(DataDeviceToken::deviceToken(""), "");
}

TEST(ApplicationErrors, MessageBecomesTheDescriptionUnlessOneIsGiven) {
    auto plain = ApplicationErrors::errorWithCodeAndMessage(-1, "Phone number is not valid");
    EXPECT_EQ(plain.domain, "com.quovana.error");
    EXPECT_EQ(plain.code, -1);
    EXPECT_EQ(plain.localizedDescription(), "Phone number is not valid");

    // No message means no description entry, not an empty one.
    EXPECT_TRUE(ApplicationErrors::errorWithCodeAndMessage(-313, std::nullopt).userInfo.empty());

    // A description already in the user info wins over the message, and the other entries are
    // carried along.
    auto kept = ApplicationErrors::errorWithCodeMessageUserInfo(
        -19, "ignored", {{kQVLocalizedDescriptionKey, "Cancelled"}, {"extra", "1"}});
    EXPECT_EQ(kept.localizedDescription(), "Cancelled");
    EXPECT_EQ(kept.userInfo.at("extra"), "1");
    EXPECT_EQ(kept.domain, "com.quovana.error");
}
