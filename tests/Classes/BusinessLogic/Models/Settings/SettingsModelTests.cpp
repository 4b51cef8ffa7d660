/*
 * Checks how settings are built from JSON, shown, archived and keyed for the cache. The type text
 * of an array entry selects its class, and entries that are neither on/off nor choice settings are
 * left out of a section. Sections and configurations are then written out and read back to see
 * that each setting keeps its class and values. The display name of a choice is looked up among
 * its acceptable values.
 */
#include "Classes/BusinessLogic/Cache/QVBaseObject+Cache.h"
#include "Classes/BusinessLogic/Models/Messenger/QVMessengerConfiguration.h"
#include "Classes/BusinessLogic/Models/Settings/QVBoolSetting.h"
#include "Classes/BusinessLogic/Models/Settings/QVConfiguration.h"
#include "Classes/BusinessLogic/Models/Settings/QVSettingsSection.h"
#include "Classes/BusinessLogic/Models/Settings/QVTextSetting.h"
#include "Classes/BusinessLogic/Models/Settings/QVTextSettingAcceptableValue.h"
#include "Platform/Foundation/JSON.h"

#include <gtest/gtest.h>

#include <typeinfo>

using nlohmann::json;

namespace {

// Only the first two of the six entries can become settings. The others have an unsupported type,
// no type, no object at all, or the type of a section, and each must be skipped without spoiling
// the rest.
const char* kSection = R"({
    "code": "NOTIFICATIONS", "displayName": "Notifications", "displayOrder": 2, "type": "section",
    "settings": [
        {"type": "bool", "code": "EMAIL-DIGEST", "displayName": "Email digest",
         "displayOrder": 1, "value": true},
        {"type": "text", "code": "DIGEST-FREQUENCY", "displayName": "Frequency", "displayOrder": 2,
         "value": "WEEKLY",
         "acceptable_values": [{"value": "DAILY", "displayName": "Daily", "displayOrder": 1},
                               {"value": "WEEKLY", "displayName": "Weekly", "displayOrder": 2}]},
        {"type": "number", "code": "LIMIT", "value": 5},
        {"code": "UNTYPED", "value": true},
        "EMAIL-DIGEST",
        {"type": "section", "code": "NESTED", "settings": []}]})";

// An absent list makes value() throw, which fails the test. A setting without a code appears as
// "?" so that it still counts in the comparison.
std::vector<std::string> codes(const std::optional<std::vector<std::shared_ptr<QVSetting>>>& list) {
    std::vector<std::string> result;
    for (const auto& setting : list.value())
        result.push_back(setting->settingCode.value_or("?"));
    return result;
}

// The value is assigned after the mapping, so the JSON passed in needs to hold nothing but the
// acceptable values.
std::shared_ptr<QVTextSetting> choice(const char* value, const char* acceptableValues) {
    auto setting = BaseObject::objectWithProperties<QVTextSetting>(json::parse(acceptableValues));
    setting->settingValue = value;
    return setting;
}

} // namespace

TEST(SettingsModels, ASectionHoldsOnlyOnOffAndChoiceSettings) {
    auto section = BaseObject::objectWithProperties<QVSettingsSection>(json::parse(kSection));
    EXPECT_EQ(section->settingCode, "NOTIFICATIONS");
    // The fixture has no unique_id, so the cache identity has to come from the code.
    EXPECT_EQ(section->cacheUniqueID(), "NOTIFICATIONS");
    EXPECT_EQ(section->displayName, "Notifications");
    EXPECT_EQ(section->displayOrder, 2);
    ASSERT_TRUE(section->settings);
    // The expected list also fixes the order, which must follow the array once the skipped entries
    // are gone.
    EXPECT_EQ(codes(section->settings),
              (std::vector<std::string>{"EMAIL-DIGEST", "DIGEST-FREQUENCY"}));

    auto onOff = std::dynamic_pointer_cast<QVBoolSetting>(section->settings->at(0));
    ASSERT_TRUE(onOff);
    EXPECT_TRUE(onOff->settingValue);
    EXPECT_EQ(onOff->type, "bool");
    EXPECT_EQ(onOff->displayOrder, 1);
    auto frequency = std::dynamic_pointer_cast<QVTextSetting>(section->settings->at(1));
    ASSERT_TRUE(frequency);
    EXPECT_EQ(frequency->settingValue, "WEEKLY");
    ASSERT_TRUE(frequency->acceptableValues);
    ASSERT_EQ(frequency->acceptableValues->size(), 2u);
    EXPECT_EQ(frequency->acceptableValues->at(0)->settingValue, "DAILY");
    EXPECT_EQ(frequency->acceptableValues->at(0)->displayName, "Daily");
    EXPECT_EQ(frequency->acceptableValues->at(1)->displayOrder, 2);
    // The value WEEKLY matches the second acceptable value, whose display name is "Weekly".
    EXPECT_EQ(frequency->settingValueDisplayName(), "Weekly");

    auto read = std::dynamic_pointer_cast<QVSettingsSection>(
        BaseObject::objectWithArchive(json::parse(section->archivedValue().dump())));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->isEqual(*section));
    const auto& first = *read->settings->at(0);
    const auto& second = *read->settings->at(1);
    // typeid compares the exact class, whereas a dynamic cast would also accept a subclass. The
    // archive must therefore bring back each setting as the class it had.
    EXPECT_EQ(typeid(first), typeid(QVBoolSetting));
    EXPECT_EQ(typeid(second), typeid(QVTextSetting));
}

TEST(SettingsModels, OnlyAnArrayGivesSettings) {
    struct Case {
        const char* settings;
        // nullopt stands for no list at all, which is kept apart from an empty list with a count
        // of 0.
        std::optional<size_t> count;
    };
    // An empty array gives an empty list, and in the mixed array the number and the null are
    // dropped, leaving 1. A single setting outside an array is not wrapped into a list, so the
    // field stays unset.
    for (const auto& c : std::vector<Case>{{R"([])", 0},
                                           {R"([{"type": "bool"}, 3, null])", 1},
                                           {R"({"type": "bool", "code": "A"})", std::nullopt},
                                           {R"("bool")", std::nullopt},
                                           {R"(null)", std::nullopt}}) {
        auto section = BaseObject::objectWithProperties<QVSettingsSection>(
            json{{"settings", json::parse(c.settings)}});
        EXPECT_EQ(section->settings ? std::optional(section->settings->size()) : std::nullopt,
                  c.count)
            << c.settings;
    }
}

TEST(SettingsModels, TheChosenValueShowsTheFirstMatchingDisplayName) {
    struct Case {
        const char* value;
        const char* setting;
        std::optional<std::string> displayName;
    };
    // The match is exact, so "a" does not find "A", and of two entries with the same value the
    // first one wins. With no match, an empty list or no list, there is no display name, and the
    // raw value is not used instead.
    for (const auto& c : std::vector<Case>{
             {"B", R"({"acceptable_values": [{"value": "A", "displayName": "Ay"},
                                            {"value": "B", "displayName": "Bee"}]})",
              "Bee"},
             {"C", R"({"acceptable_values": [{"value": "A", "displayName": "Ay"}]})", std::nullopt},
             {"A", R"({"acceptable_values": [{"value": "A", "displayName": "First"},
                                            {"value": "A", "displayName": "Second"}]})",
              "First"},
             {"a", R"({"acceptable_values": [{"value": "A", "displayName": "Ay"}]})", std::nullopt},
             {"A", R"({"acceptable_values": []})", std::nullopt},
             {"A", R"({})", std::nullopt},
         }) {
        EXPECT_EQ(choice(c.value, c.setting)->settingValueDisplayName(), c.displayName)
            << c.value << " in " << c.setting;
    }
}

TEST(SettingsModels, AConfigurationKeepsItsLocalSettingsAndMessengerConfiguration) {
    // The local settings are read from the key "settings", and the uuid from inside "keys" in the
    // messenger part.
    auto configuration = BaseObject::objectWithProperties<QVConfiguration>(json::parse(R"({
        "settings": [{"type": "bool", "code": "LS-NOTIFICATION", "value": true},
                     {"type": "bool", "code": "LS-SOUND", "value": false},
                     {"type": "text", "code": "LS-LANGUAGE", "value": "en"}],
        "messenger_config": {"keys": {"uuid": "prof_me-1"}, "channels": {"messages": "cg-1"},
                             "typing_interval": 3}})"));
    EXPECT_EQ(codes(configuration->localSettings),
              (std::vector<std::string>{"LS-NOTIFICATION", "LS-SOUND", "LS-LANGUAGE"}));
    ASSERT_TRUE(configuration->messengerConfiguration);
    EXPECT_EQ(configuration->messengerConfiguration->uuid, "prof_me-1");

    auto read = BaseObject::objectWithProperties<QVConfiguration>(
        json::parse(configuration->dictionaryRepresentation().dump()));
    EXPECT_TRUE(read->isEqual(*configuration));
    // The size is asserted first because at() in the loop would throw on a shorter list.
    ASSERT_EQ(read->localSettings->size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const auto& setting = *read->localSettings->at(i);
        const auto& expected = *configuration->localSettings->at(i);
        // The classes are compared as well as the contents, since the list mixes on/off and text
        // settings behind one base type.
        EXPECT_EQ(typeid(setting), typeid(expected));
        EXPECT_TRUE(setting.isEqual(expected));
    }
    // The JSON holds the integer 3, and the field gives it as a floating-point number even after
    // being written and read again.
    EXPECT_EQ(read->messengerConfiguration->typingInterval, 3.0);

    // Without the messenger key the pointer stays null, so code using it has to check before
    // reading from it.
    EXPECT_FALSE(
        BaseObject::objectWithProperties<QVConfiguration>(json::object())->messengerConfiguration);
}

TEST(SettingsModels, TheCacheKeysASettingByItsClassAndCode) {
    QVBoolSetting first, second;
    QVTextSetting choice;
    first.settingCode = second.settingCode = choice.settingCode = "LS-SOUND";
    // The unique identifiers differ on purpose: both on/off settings must still get the same key,
    // which shows that the code is used instead.
    first.uniqueID = "a";
    second.uniqueID = "b";
    EXPECT_EQ(QVBaseObjectCache::cacheKey(first), "QVBoolSetting_LS-SOUND");
    EXPECT_EQ(QVBaseObjectCache::cacheKey(second), QVBaseObjectCache::cacheKey(first));
    // The same code under another class gives another key, so a text setting and an on/off setting
    // do not replace each other.
    EXPECT_EQ(QVBaseObjectCache::cacheKey(choice), "QVTextSetting_LS-SOUND");
}
