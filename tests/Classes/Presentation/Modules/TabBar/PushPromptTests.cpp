/*
 * Shows the push-permission prompt in its own window and checks its layout, its two answers and
 * its lifetime. The fixture creates a prompt, shows it and keeps a weak reference plus the window,
 * so a test can see whether hiding released the prompt. Synthesized touches produce the answers,
 * which arrive at a recording delegate as words. The main queue is drained after an answer, before
 * the checks on hiding and release.
 */
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/Modules/TabBar/View/PushNotificationsPopup/QVPushNotificationsPopup.h"
#include "Classes/Presentation/Modules/TabBar/View/PushNotificationsPopup/QVPushNotificationsPopupDelegate.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/Window.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Turns each answer into one word, so that the number and order of answers can be compared as a
// whole vector.
class AnswerRecorder final : public QVPushNotificationsPopupDelegate {
public:
    std::vector<std::string> answers;
    void pushNotificationsPopupDidCancel(QVPushNotificationsPopup&) override {
        answers.push_back("cancel");
    }
    void pushNotificationsPopupDidRequestPermissions(QVPushNotificationsPopup&) override {
        answers.push_back("enable");
    }
};

class NoAnswers final : public QVPushNotificationsPopupDelegate {};

class PushPromptTest : public testing::Test {
protected:
    // The local pointer ends with this constructor, so a later successful lock() proves that
    // something other than the test holds the prompt.
    PushPromptTest() {
        auto popup = std::make_shared<QVPushNotificationsPopup>();
        popup->delegate = recorder;
        popup->show();
        prompt = popup;
        window = popup->popupWindow();
        qvtest::runMainQueueUntilEmpty();
    }
    // A prompt still up holds itself through its window.
    ~PushPromptTest() override {
        // In a test that already hid the prompt, lock() gives null and nothing is hidden twice.
        if (auto popup = prompt.lock(); popup && popup->popupWindow()) popup->hide();
        qvtest::runMainQueueUntilEmpty();
    }

    std::shared_ptr<AnswerRecorder> recorder = std::make_shared<AnswerRecorder>();
    // The creator lets go after show(): the prompt and its window keep each other.
    std::weak_ptr<QVPushNotificationsPopup> prompt;
    // Held strongly so that isHidden() can still be asked after the prompt itself is gone.
    std::shared_ptr<platform::Window> window;
    platform::TouchSynthesizer touches;
};

TEST_F(PushPromptTest, TheSheetRisesOverADimmedScreen) {
    auto popup = prompt.lock();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isShowing());
    EXPECT_TRUE(window->isKeyWindow());
    const double height = popup->bounds().size.height;
    const auto sheet = popup->contentView()->frame();
    const auto button = popup->button()->convertRectToView(popup->button()->bounds(), nullptr);
    // With a height of 800 the button must end at 784 and the sheet at 810, 26 below the button.
    EXPECT_EQ(button.maxY(), height - 16) << "the whole button shows, clear of the bottom edge";
    EXPECT_EQ(sheet.maxY(), height + 10) << "the sheet reaches below the edge";
    EXPECT_EQ(popup->label()->text(), "Enable notifications to get\ninstant alerts about hottest "
                                      "news,\ndeals and career opportunities.");
    EXPECT_EQ(popup->button()->frame().size.height, 44);
}

TEST_F(PushPromptTest, ATapOnTheSheetNeitherCancelsNorHides) {
    ASSERT_TRUE(touches.tapView(prompt.lock()->label()));
    EXPECT_TRUE(recorder->answers.empty());
    EXPECT_TRUE(prompt.lock()->isShowing());
}

TEST_F(PushPromptTest, EitherAnswerReachesTheDelegateAndHidesThePrompt) {
    // The point has to lie outside the sheet, where a tap counts as cancel; a tap on the sheet
    // gives no answer.
    ASSERT_TRUE(touches.tapAtPoint({100, 100}));
    EXPECT_EQ(recorder->answers, std::vector<std::string>{"cancel"});
    qvtest::runMainQueueUntilEmpty();
    EXPECT_TRUE(window->isHidden());
    EXPECT_FALSE(prompt.lock()) << "hiding lets the prompt and its window go";

    auto again = std::make_shared<QVPushNotificationsPopup>();
    again->delegate = recorder;
    again->show();
    // Button and window are fetched while the prompt is still at hand, because the test gives up
    // its own reference before tapping.
    auto button = again->button();
    auto secondWindow = again->popupWindow();
    std::weak_ptr<QVPushNotificationsPopup> second = again;
    // Without this reset the test itself would keep the prompt alive and the last check could not
    // pass.
    again.reset();
    qvtest::runMainQueueUntilEmpty();
    ASSERT_TRUE(touches.tapView(button));
    EXPECT_EQ(recorder->answers, (std::vector<std::string>{"cancel", "enable"}));
    qvtest::runMainQueueUntilEmpty();
    EXPECT_TRUE(secondWindow->isHidden());
    EXPECT_FALSE(second.lock());
}

// A delegate that implements neither answer: both ways out still hide the prompt and let it go.
TEST_F(PushPromptTest, ADelegateThatAnswersNothingOnlySeesThePromptHide) {
    auto quiet = std::make_shared<NoAnswers>();
    // The temporary from lock() ends with this statement, so swapping the delegate does not
    // prolong the prompt's life.
    prompt.lock()->delegate = quiet;
    ASSERT_TRUE(touches.tapAtPoint({100, 100}));
    qvtest::runMainQueueUntilEmpty();
    EXPECT_TRUE(window->isHidden());
    EXPECT_FALSE(prompt.lock());

    auto again = std::make_shared<QVPushNotificationsPopup>();
    again->delegate = quiet;
    again->show();
    auto button = again->button();
    auto secondWindow = again->popupWindow();
    std::weak_ptr<QVPushNotificationsPopup> second = again;
    again.reset();
    qvtest::runMainQueueUntilEmpty();
    ASSERT_TRUE(touches.tapView(button));
    qvtest::runMainQueueUntilEmpty();
    EXPECT_TRUE(secondWindow->isHidden());
    EXPECT_FALSE(second.lock());
}

} // namespace
