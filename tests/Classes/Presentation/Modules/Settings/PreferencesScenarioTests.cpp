/*
 * Drives the preferences screen as a member would, against the sample server that the fixture
 * starts and signs in to. A test goes from the Settings tab to the "Preferences" row, waits for
 * the server's list, then taps rows and compares three places: the row on screen, the locally
 * stored setting and the server's own values. Opening the screen fills a shared pointer that the
 * row lookups read, so it has to come first in a test.
 */
#include "Classes/BusinessLogic/Models/Settings/QVBoolSetting.h"
#include "Classes/BusinessLogic/Models/Settings/QVSettingsSection.h"
#include "Classes/BusinessLogic/Models/Settings/QVTextSetting.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/SettingsStorage/QVSettingsStorageService.h"
#include "Classes/Presentation/CommonViews/LoaderView/QVLoaderView.h"
#include "Classes/Presentation/CommonViews/PickerView/QVPickerView.h"
#include "Classes/Presentation/Modules/Account/View/QVAccountViewController.h"
#include "Classes/Presentation/Modules/AccountEdit/View/SelectView/QVSelectView.h"
#include "Classes/Presentation/Modules/Preferences/View/Cells/QVPreferencesPickerTableViewCell.h"
#include "Classes/Presentation/Modules/Preferences/View/Cells/QVPreferencesSwitchTableViewCell.h"
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesViewController.h"
#include "Kit/KVBSnacks/KVBSnacks.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/PickerView.h"
#include "Platform/UI/PickerViewDelegate.h"
#include "Platform/UI/Switch.h"
#include "Platform/UI/TableView.h"
#include "Server/Core/SampleServer.h"
#include "Server/Core/ServerContext.h"
#include "tests/Classes/Presentation/Modules/Settings/SettingsFixture.h"

#include <gtest/gtest.h>

namespace {

// Rows are found by comparing these sentences with the label text character for character, so they
// have to change together with the wording the list shows.
constexpr const char* kSoundSentence = "Play a sound when a chat message arrives";
constexpr const char* kDigestSentence = "How often the news digest is e-mailed to you";

// The row helpers dereference screen without a check. A test therefore wraps openPreferences() in
// ASSERT_TRUE, which ends it before a null screen is used.
class PreferencesScenarioTest : public settingstest::SettingsFixture {
protected:
    // The Settings tab's "Preferences" row, tapped; waits for the server's list.
    std::shared_ptr<QVPreferencesViewController> openPreferences() {
        // The casts turn a wrong controller into null, so a failed step is reported as a null
        // result rather than a crash.
        auto account = std::dynamic_pointer_cast<QVAccountViewController>(openSettingsTab());
        if (!account || !tapRowTitled(account->tableView(), "Preferences")) return nullptr;
        screen = std::dynamic_pointer_cast<QVPreferencesViewController>(topController());
        if (!screen) return nullptr;
        // The row can be found once the list has arrived, so finding it serves as the sign that
        // loading is done.
        if (!waitFor([&] { return soundRow() != nullptr; })) return nullptr;
        return screen;
    }
    // Looks the row up afresh on each call, so a caller sees the cell now in the table and not one
    // kept from before a reload. The result is null if the row is missing or its cell is of
    // another type.
    std::shared_ptr<QVPreferencesSwitchTableViewCell> soundRow() {
        return std::dynamic_pointer_cast<QVPreferencesSwitchTableViewCell>(
            rowTitled(screen->tableView(), kSoundSentence));
    }
    // Has its own loop because it matches titleLabel(), while rowTitled() compares textLabel().
    // Each row is scrolled in and laid out before its cell is asked for, and a row of another cell
    // type is passed over. Searches section 0 alone.
    std::shared_ptr<QVPreferencesPickerTableViewCell> digestRow() {
        auto& table = *screen->tableView();
        for (int64_t row = 0; row < table.numberOfRowsInSection(0); ++row) {
            table.scrollToRowAtIndexPathAtScrollPositionAnimated(
                {0, row}, platform::TableViewScrollPosition::Middle, false);
            table.layoutIfNeeded();
            auto cell = std::dynamic_pointer_cast<QVPreferencesPickerTableViewCell>(
                table.cellForRowAtIndexPath({0, row}));
            if (cell && cell->titleLabel()->text() == kDigestSentence) return cell;
        }
        return nullptr;
    }
    // Asks the local settings storage and not the switch, so a test can check that the two agree.
    bool soundEnabled() {
        return services->settingsStorageService()->settingWithCodeEnabled("LS-SOUND");
    }
    bool snackShown() { return KVBSnacks::sharedInstance()->snacksWindow() != nullptr; }

    std::shared_ptr<QVPreferencesViewController> screen;
};

TEST_F(PreferencesScenarioTest, ASwitchIsSavedAtOnceAndTheLocalSettingFollows) {
    ASSERT_TRUE(openPreferences());
    EXPECT_EQ(screen->loaderView()->alpha(), 0) << "the list is in";
    EXPECT_EQ(screen->navigationItem()->title(), "Preferences");
    auto row = soundRow();
    ASSERT_TRUE(row) << "each setting shows its sentence";
    EXPECT_TRUE(row->switchView()->isOn());
    EXPECT_TRUE(soundEnabled());

    ASSERT_TRUE(tap(row));
    EXPECT_FALSE(soundRow()->switchView()->isOn()) << "the switch moves before the answer";
    EXPECT_FALSE(soundEnabled());
    // The save is under way; a read that overtook it would find the old value.
    const auto profileID = member()->uniqueID.value_or("");
    // Polls the server's stored values directly. A missing entry counts as not saved yet, and off
    // is stored as the text "0".
    ASSERT_TRUE(waitFor([&] {
        const auto values = sampleServer->context().settings.values(profileID);
        const auto found = values.find("LS-SOUND");
        return found != values.end() && found->second == "0";
    })) << "the server keeps the change";

    // Read afresh from the server: the change was kept.
    bool fetched = false;
    // Starts as true so that a fetch that fails, or a list without LS-SOUND, also fails the check
    // below instead of passing by default.
    bool kept = true;
    services->settingsStorageService()->fetchSettingsWithCompletion([&](auto sections, auto) {
        // A section may come without settings; value_or then supplies an empty vector, and the
        // loop over it does nothing.
        for (const auto& section : sections)
            for (const auto& setting :
                 section->settings.value_or(std::vector<std::shared_ptr<QVSetting>>{}))
                if (auto onOff = std::dynamic_pointer_cast<QVBoolSetting>(setting);
                    onOff && onOff->settingCode == "LS-SOUND")
                    kept = onOff->settingValue;
        fetched = true;
    });
    ASSERT_TRUE(waitFor([&] { return fetched; }));
    EXPECT_FALSE(kept);
    EXPECT_FALSE(snackShown());
}

TEST_F(PreferencesScenarioTest, ARefusedSwitchFlipsBackWithTheErrorBar) {
    ASSERT_TRUE(openPreferences());
    // Stopped after the list is in: the rows are needed for the tap, and the save that follows
    // then has no server to answer it.
    sampleServer->stop();
    ASSERT_TRUE(tap(soundRow()));
    ASSERT_TRUE(waitFor([&] { return soundRow()->switchView()->isOn(); }))
        << "the refused change is undone on screen";
    EXPECT_TRUE(soundEnabled());
    EXPECT_TRUE(waitFor([&] { return snackShown(); })) << "Connection error";
}

TEST_F(PreferencesScenarioTest, AChoiceOpensThePickerOnItsValueAndTwoQuickTurnsKeepTheLast) {
    ASSERT_TRUE(openPreferences());
    auto row = digestRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->selectView()->titleLabel()->text(), "Every week");
    ASSERT_TRUE(tap(row));
    auto wheel = std::static_pointer_cast<platform::PickerView>(screen->pickerView());
    ASSERT_FALSE(screen->pickerView()->isHidden());
    // The wheel counts from 0: row 1 is "Every week", the value the row showed before the tap, and
    // row 2 is the "Never" chosen below.
    EXPECT_EQ(wheel->selectedRowInComponent(0), 1);
    // The inset equals the picker's height, so the last rows can still be scrolled clear of it.
    EXPECT_EQ(screen->tableView()->contentInset().bottom,
              QVPreferencesViewController::kPickerHeight);

    // A notice left by what ran before would hide the one under test.
    for (int i = 0; i < 10 && snackShown(); ++i) {
        // The drain lets the hiding finish before the loop looks again, and ten rounds bound the
        // loop should a bar stay up.
        KVBSnacks::hideActiveSnackBar();
        presentationtest::drainMainQueue();
    }
    // Two turns in a row: the first change is cancelled by the second.
    wheel->selectRowInComponentAnimated(0, 0, false);
    wheel->delegate()->pickerViewDidSelectRowInComponent(*wheel, 0, 0);
    wheel->selectRowInComponentAnimated(2, 0, false);
    wheel->delegate()->pickerViewDidSelectRowInComponent(*wheel, 2, 0);
    presentationtest::drainMainQueue();
    ASSERT_TRUE(
        waitFor([&] { return digestRow()->selectView()->titleLabel()->text() == "Never"; }));
    // Another drain gives a late answer to the first turn the chance to run; if it overwrote the
    // row, the next check would see it.
    presentationtest::drainMainQueue();
    EXPECT_EQ(digestRow()->selectView()->titleLabel()->text(), "Never");
    EXPECT_FALSE(screen->pickerView()->isHidden()) << "a replaced change keeps the picker";
    EXPECT_FALSE(snackShown()) << "nor does it show an error";
}

} // namespace
