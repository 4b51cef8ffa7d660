/*
 * Checks which keyboard notifications the shared KeyboardDriver posts, in which order and with
 * which frames. The fixture subscribes to the default notification center in SetUp and turns each
 * notification into a Posted record; a test then calls show or hide and turns the main loop until
 * the expected number of records is there. Driver and center outlive a test, so the driver is
 * reset on both sides and the main queue is emptied in between.
 */
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/NotificationNames.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/View.h"
#include "tests/Platform/UI/ControllerJournal.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

using platform::KeyboardDriver;
using platform::Notification;
using platform::NotificationCenter;
using platform::Rect;

namespace {

struct Posted {
    std::string name;
    Rect begin;
    Rect end;
    double duration;
};

// Listens to the four keyboard notifications for the length of a test.
class KeyboardTest : public testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the observers are added, so nothing it might post ends up in the
        // records.
        KeyboardDriver::shared().reset();
        for (const char* name :
             {platform::UIKeyboardWillShowNotification, platform::UIKeyboardDidShowNotification,
              platform::UIKeyboardWillHideNotification, platform::UIKeyboardDidHideNotification}) {
            observers.push_back(NotificationCenter::defaultCenter().addObserver(
                name, nullptr, [this](const Notification& n) {
                    // any_cast does not convert: a duration stored as a float, say, would throw
                    // std::bad_any_cast here.
                    posted.push_back({n.name,
                                      std::any_cast<Rect>(
                                          n.userInfo.at(platform::UIKeyboardFrameBeginUserInfoKey)),
                                      std::any_cast<Rect>(
                                          n.userInfo.at(platform::UIKeyboardFrameEndUserInfoKey)),
                                      std::any_cast<double>(n.userInfo.at(
                                          platform::UIKeyboardAnimationDurationUserInfoKey))});
                }));
        }
    }
    void TearDown() override {
        // The callbacks write through this, so a Did notification still queued has to run while
        // the fixture is alive.
        EXPECT_TRUE(qvtest::runMainQueueUntilEmpty());
        KeyboardDriver::shared().reset();
    }

    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& p : posted)
            result.push_back(p.name);
        return result;
    }

    std::vector<std::shared_ptr<platform::NotificationObserver>> observers;
    std::vector<Posted> posted;
    std::shared_ptr<platform::View> field = std::make_shared<platform::View>();
};

// Both frames have the same size; shown, the bottom edge is at 451 + 216 = 667, which is where the
// hidden frame starts.
const Rect kShown{0, 451, 375, 216};
const Rect kHidden{0, 667, 375, 216};

} // namespace

TEST_F(KeyboardTest, ShowPostsWillAtOnceAndDidOnTheNextTurnWithFrames) {
    auto& keyboard = KeyboardDriver::shared();
    keyboard.show(field);
    // The loop has not turned yet, so only the Will notification may be here.
    ASSERT_EQ(names(), std::vector<std::string>{"UIKeyboardWillShowNotification"});
    EXPECT_EQ(posted[0].begin, kHidden);
    EXPECT_EQ(posted[0].end, kShown);
    EXPECT_EQ(posted[0].duration, 0.25);
    EXPECT_TRUE(keyboard.isVisible());
    EXPECT_EQ(keyboard.frame(), kShown);
    EXPECT_EQ(keyboard.responder(), field);

    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return posted.size() == 2; }));
    EXPECT_EQ(names(), (std::vector<std::string>{"UIKeyboardWillShowNotification",
                                                 "UIKeyboardDidShowNotification"}));

    posted.clear();
    keyboard.hide();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return posted.size() == 2; }));
    EXPECT_EQ(names(), (std::vector<std::string>{"UIKeyboardWillHideNotification",
                                                 "UIKeyboardDidHideNotification"}));
    EXPECT_EQ(posted[0].begin, kShown);
    EXPECT_EQ(posted[0].end, kHidden);
    EXPECT_EQ(keyboard.responder(), nullptr);
}

TEST_F(KeyboardTest, AnotherInputShowsAgainAndHidingTwiceHidesOnce) {
    auto& keyboard = KeyboardDriver::shared();
    keyboard.show(field);
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return posted.size() == 2; }));
    posted.clear();

    auto other = std::make_shared<platform::View>();
    keyboard.setHeight(260);
    keyboard.show(other);
    EXPECT_EQ(posted[0].begin, kShown);
    // The bottom edge stays at 667, so the new top is 667 - 260 = 407.
    EXPECT_EQ(posted[0].end, (Rect{0, 407, 375, 260}));
    // Hiding before the loop turns drops the Did notification of the second show, and the second
    // hide adds nothing.
    keyboard.hide();
    keyboard.hide();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return posted.size() >= 3; }));
    // Emptying the queue lets a surplus notification arrive before the names are compared.
    ASSERT_TRUE(qvtest::runMainQueueUntilEmpty());
    EXPECT_EQ(names(), (std::vector<std::string>{"UIKeyboardWillShowNotification",
                                                 "UIKeyboardWillHideNotification",
                                                 "UIKeyboardDidHideNotification"}));
}
