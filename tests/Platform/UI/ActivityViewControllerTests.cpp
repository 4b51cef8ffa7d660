/*
 * Presents a share sheet over a root controller in a 375 by 667 window, taps its buttons with a
 * synthesized finger and checks what is shown, what the chosen activity received and what the
 * completion handler was told. Tests go through present() and then tap(), which runs the main loop
 * until the sheet is gone, so results are read after the dismissal. The record of performed
 * activities and the general pasteboard are shared across tests, so the fixture clears both first.
 */
#include "Platform/Foundation/URL.h"
#include "Platform/UI/ActivityViewController.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Pasteboard.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"
#include "tests/support/InkContrast.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using platform::ActivityItem;
using platform::ActivityItemProvider;
using platform::ActivityViewController;
using platform::URL;

namespace {

// Gives every activity its own text, and mail a subject.
class ChannelText final : public ActivityItemProvider {
public:
    // The item given to the base class is the text the sheet itself displays. Activities get the
    // text built per type below, so a test can tell the two apart.
    ChannelText() : ActivityItemProvider(ActivityItem(std::string("Shared headline"))) {}
    std::optional<ActivityItem> itemForActivityType(std::string_view type) const override {
        return ActivityItem("text for " + std::string(type));
    }
    // Returning nothing for other types is what makes their recorded subject empty.
    std::optional<std::string> subjectForActivityType(std::string_view type) const override {
        if (type != platform::UIActivityTypeMail) return std::nullopt;
        return std::string("Mail subject");
    }
};

class ShareSheetTest : public testing::Test {
protected:
    ShareSheetTest() {
        ActivityViewController::clearPerformedActivities();
        platform::Pasteboard::generalPasteboard().setString(std::nullopt);
        // Members with initializers are built before the constructor body runs, so window and root
        // already exist here although they are declared further down.
        window->setRootViewController(root);
        window->makeKeyAndVisible();
    }
    ~ShareSheetTest() override { window->setHidden(true); }

    // The sheet for a provider and a link, presented, with Copy offered unless `withoutCopy`.
    std::shared_ptr<ActivityViewController> present(bool withoutCopy) {
        // std::any is unpacked by exact type, so the provider is stored as a pointer to its base
        // class and not to ChannelText. The order, provider then link, is the order in which
        // activities receive their items.
        auto sheet = std::make_shared<ActivityViewController>(
            std::vector<std::any>{
                std::shared_ptr<ActivityItemProvider>(std::make_shared<ChannelText>()),
                *URL::parse("https://site.example/item/")},
            std::vector<std::string>{});
        if (withoutCopy)
            sheet->setExcludedActivityTypes(
                {platform::UIActivityTypeAirDrop, platform::UIActivityTypeCopyToPasteboard});
        // Each call adds one line: a completed copy gives "UIActivityTypeCopyToPasteboard
        // completed", a cancel gives "none". The handler captures the fixture, so it must not run
        // after the test has ended.
        sheet->completionWithItemsHandler = [this](std::optional<std::string> type,
                                                   bool completed) {
            finished.push_back(type.value_or("none") + (completed ? " completed" : ""));
        };
        root->presentViewController(sheet, false);
        // Lays the sheet out at once, so that button frames are settled before a test measures or
        // taps them.
        window->layoutIfNeeded();
        return sheet;
    }
    bool tap(const std::shared_ptr<platform::View>& view) {
        // A null view, as for an activity that is not offered, counts as not tapped and never
        // reaches the finger.
        const bool tapped = view && finger.tapView(view);
        qvtest::runMainLoopUntil([this] { return !root->presentedViewController(); });
        return tapped;
    }

    std::shared_ptr<platform::Window> window =
        std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    std::shared_ptr<platform::ViewController> root = std::make_shared<platform::ViewController>();
    platform::TouchSynthesizer finger;
    std::vector<std::string> finished;
};

} // namespace

// The sheet shows the item's text and link over the activities it offers, left out ones missing,
// and a Cancel under them, all on screen over the presenter.
TEST_F(ShareSheetTest, ShowsTheItemAndTheOfferedActivitiesOverThePresenter) {
    auto sheet = present(true);
    EXPECT_EQ(sheet->textLabel()->text(), "Shared headline");
    EXPECT_EQ(sheet->linkLabel()->text(), "https://site.example/item/");
    // Comparing whole vectors checks the order of the activities as well as which ones are left.
    EXPECT_EQ(sheet->offeredActivityTypes(),
              (std::vector<std::string>{
                  platform::UIActivityTypeMessage, platform::UIActivityTypeMail,
                  platform::UIActivityTypePostToFacebook, platform::UIActivityTypePostToTwitter,
                  platform::kActivityTypeNotesExtension}));
    EXPECT_FALSE(sheet->buttonForActivityType(platform::UIActivityTypeCopyToPasteboard));
    const platform::Rect screen = window->bounds();
    for (const auto& type : sheet->offeredActivityTypes()) {
        auto button = sheet->buttonForActivityType(type);
        ASSERT_TRUE(button) << type;
        EXPECT_EQ(button->currentTitle(), ActivityViewController::titleOfActivityType(type));
        // The button's bounds are converted out of its own coordinates first, since `screen` is
        // the window's rectangle.
        EXPECT_TRUE(screen.contains(button->convertRectToView(button->bounds(), nullptr)))
            << type << " is off screen";
    }
    EXPECT_TRUE(screen.contains(
        sheet->cancelButton()->convertRectToView(sheet->cancelButton()->bounds(), nullptr)));
    const auto& cancel = sheet->cancelButton();
    EXPECT_TRUE(qvtest::isTinted(cancel->currentTitleColor())) << "Cancel reads as plain text";
    // The title colour needs a contrast ratio of at least 3 against whatever is drawn behind the
    // button.
    EXPECT_GE(qvtest::contrastRatio(cancel->currentTitleColor(), qvtest::groundBehind(cancel)), 3)
        << "Cancel hardly stands out";
    // The presenter's view must stay attached to the window while the sheet is up.
    EXPECT_EQ(root->view()->window(), window) << "the presenter no longer shows under the sheet";
}

// Each activity is handed what the providers give it (mail its subject too), closes the sheet
// and tells the completion handler which one was chosen; Cancel tells it none was.
TEST_F(ShareSheetTest, AnActivityTakesTheItemsForItAndClosesTheSheet) {
    struct Case {
        const char* activity;
        std::optional<std::string> subject;
    };
    for (const Case& c : {Case{platform::UIActivityTypeMail, "Mail subject"},
                          Case{platform::UIActivityTypeMessage, std::nullopt},
                          Case{platform::kActivityTypeNotesExtension, std::nullopt}}) {
        SCOPED_TRACE(c.activity);
        // Both records are emptied on each pass, because the checks below expect exactly one
        // performed activity and one handler call.
        ActivityViewController::clearPerformedActivities();
        finished.clear();
        auto sheet = present(true);
        ASSERT_TRUE(tap(sheet->buttonForActivityType(c.activity)));
        ASSERT_EQ(ActivityViewController::performedActivities().size(), 1u);
        const auto& performed = ActivityViewController::performedActivities().front();
        EXPECT_EQ(performed.activityType, c.activity);
        ASSERT_EQ(performed.items.size(), 2u);
        // std::get throws if the item holds another type, so these two lines check the kind of
        // each item as well as its value.
        EXPECT_EQ(std::get<std::string>(performed.items[0]), "text for " + std::string(c.activity));
        EXPECT_EQ(std::get<URL>(performed.items[1]).absoluteString(), "https://site.example/item/");
        EXPECT_EQ(performed.subject, c.subject);
        EXPECT_EQ(finished, std::vector<std::string>{std::string(c.activity) + " completed"});
        EXPECT_FALSE(root->presentedViewController());
    }

    finished.clear();
    ActivityViewController::clearPerformedActivities();
    auto sheet = present(true);
    ASSERT_TRUE(tap(sheet->cancelButton()));
    // Cancel passes no type and is not completed, so the line is "none" with no suffix, and no
    // activity is recorded.
    EXPECT_EQ(finished, std::vector<std::string>{"none"});
    EXPECT_TRUE(ActivityViewController::performedActivities().empty());
    EXPECT_FALSE(root->presentedViewController());
}

// Copy, where the screen offers it, puts the text and the link on the pasteboard.
TEST_F(ShareSheetTest, CopyPutsTheTextAndLinkOnThePasteboard) {
    // Passing false leaves the excluded types unset, which keeps Copy on offer.
    auto sheet = present(false);
    ASSERT_TRUE(tap(sheet->buttonForActivityType(platform::UIActivityTypeCopyToPasteboard)));
    // Text and link are joined by a line break. The fixture emptied the pasteboard, so this string
    // can only come from the tap.
    EXPECT_EQ(platform::Pasteboard::generalPasteboard().string(),
              "text for UIActivityTypeCopyToPasteboard\nhttps://site.example/item/");
    EXPECT_EQ(finished, std::vector<std::string>{"UIActivityTypeCopyToPasteboard completed"});
}
