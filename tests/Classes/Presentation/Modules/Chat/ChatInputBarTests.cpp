/*
 * Drives a real chat input bar, and the chat title view, inside a window with synthesized touches
 * and typed characters, then checks button states, frames and what their delegates were told. The
 * fixture sets the bar on the bottom edge of a 375 by 667 window and gives it a recording owner.
 * That owner answers a height request by resizing the bar on the spot, so a test can read final
 * frames right after changing the content. Time stands on a manual clock, so checks that follow a
 * tap first move it forward.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextView.h"
#include "Classes/Presentation/Modules/Chat/View/CommonViews/QVChatInputView.h"
#include "Classes/Presentation/Modules/Chat/View/CommonViews/QVChatInputViewDelegate.h"
#include "Classes/Presentation/Modules/Chat/View/CommonViews/QVChatTitleView.h"
#include "Classes/Presentation/Modules/Chat/View/CommonViews/QVChatTitleViewDelegate.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatContentViewFactory.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatNewsContentView.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/Window.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using presentationtest::drainMainQueue;

namespace {

// Sizes the bar as an owner would and records what it asks.
class ChatBarOwner final : public QVChatInputViewDelegate {
public:
    // The bottom edge stays put and the bar grows upward: with its bottom at 667, a request for
    // 100 moves the top to 567. Laying out inside the callback means the subviews already fit the
    // new height when the call that caused it returns.
    void chatInputViewDidRequestHeight(QVChatInputView& bar, double height) override {
        heights.push_back(height);
        const platform::Rect frame = bar.frame();
        bar.setFrame({frame.origin.x, frame.maxY() - height, frame.size.width, height});
        bar.layoutIfNeeded();
    }
    void chatInputViewDidRequestSendText(QVChatInputView&, const std::string& text) override {
        sent.push_back(text);
    }
    void chatInputViewDidRequestContentSearch(QVChatInputView&) override { ++searches; }
    void chatInputViewDidRemoveContent(QVChatInputView&) override { ++removals; }
    void chatInputViewTextDidChange(QVChatInputView&) override { ++changes; }

    std::vector<double> heights;
    std::vector<std::string> sent;
    int searches = 0;
    int removals = 0;
    int changes = 0;
};

class ChatTitleTaps final : public QVChatTitleViewDelegate {
public:
    void chatTitleViewDidRequestAction(QVChatTitleView&) override { ++taps; }
    int taps = 0;
};

// Goes through the real factory, so the card is the view that the NEWS type gets in the chat
// itself.
std::shared_ptr<QVChatBaseContentView> chatBarCard() {
    auto object = std::make_shared<QVFeedObject>();
    object->type = "NEWS";
    object->title = "Rates hold";
    return QVChatContentViewFactory().contentViewWithObject(object);
}

class ChatInputBarTest : public testing::Test {
protected:
    // The delegate is set before the first layout, so a height request made during that layout
    // would reach the owner too. The frame ends at 621 + 46 = 667, the window's lower edge.
    ChatInputBarTest() {
        bar->delegate = owner;
        bar->setFrame({0, 621, 375, 46});
        window->addSubview(bar);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
    }
    ~ChatInputBarTest() override { window->setHidden(true); }

    // Focus is taken by a real tap, and only when the text view lacks it, so successive calls
    // append to the same text. Characters go in one at a time, as from a keyboard. A failed
    // assertion leaves only this helper, not the calling test.
    void type(const std::string& text) {
        if (!bar->textView()->isFirstResponder()) {
            ASSERT_TRUE(finger.tapView(bar->textView()));
        }
        for (char c : text)
            bar->textView()->insertText(std::string(1, c));
    }
    // The tap's result is ignored because some tests press a disabled button on purpose. The clock
    // step lets timed work after the touch finish.
    void tapSend() {
        finger.tapView(bar->sendButton());
        clock.advance(1);
    }

    // Declared first, so it is in place before the bar and window are built and outlives them at
    // teardown.
    qvtest::ManualClockScope clock;
    platform::TouchSynthesizer finger;
    std::shared_ptr<ChatBarOwner> owner = std::make_shared<ChatBarOwner>();
    std::shared_ptr<QVChatInputView> bar = QVChatInputView::create();
    std::shared_ptr<platform::Window> window =
        std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
};

} // namespace

TEST_F(ChatInputBarTest, BlankTextNeverSendsAndTrimmedTextDoes) {
    EXPECT_FALSE(bar->sendButton()->isEnabled());
    EXPECT_EQ(bar->textView()->placeholder(), "Write a message...");
    type("  \n ");
    EXPECT_FALSE(bar->sendButton()->isEnabled());
    tapSend();
    EXPECT_TRUE(owner->sent.empty());
    // Re-enabling a bar that holds only spaces still offers nothing to send.
    bar->setEnabled(false);
    bar->setEnabled(true);
    EXPECT_FALSE(bar->sendButton()->isEnabled());
    // Calling the handler directly bypasses the disabled button, so this proves that the handler
    // itself refuses blank text.
    bar->sendButtonPressed(bar->sendButton());
    EXPECT_TRUE(owner->sent.empty());
    // The earlier blanks are still in the field, so the trimming has to remove spaces and a
    // newline before the word as well as the space after it.
    type(" hello ");
    EXPECT_TRUE(bar->sendButton()->isEnabled());
    tapSend();
    EXPECT_EQ(owner->sent, (std::vector<std::string>{"hello"}));
    // Sending leaves the text to the owner.
    EXPECT_EQ(bar->text(), "hello");
}

TEST_F(ChatInputBarTest, ADisabledBarStaysDisabledThroughTextAndLayout) {
    bar->setEnabled(false);
    EXPECT_FALSE(bar->textView()->isEditable());
    EXPECT_FALSE(bar->addContentButton()->isEnabled());
    // Setting text and laying out are both moments when the buttons could be refreshed; neither
    // may switch them back on. The same draft enables sending as soon as the bar is enabled again.
    bar->setText("a restored draft");
    bar->setNeedsLayout();
    bar->layoutIfNeeded();
    EXPECT_FALSE(bar->sendButton()->isEnabled());
    EXPECT_FALSE(bar->addContentButton()->isEnabled());
    bar->sendButtonPressed(bar->sendButton());
    EXPECT_TRUE(owner->sent.empty());
    bar->setEnabled(true);
    EXPECT_TRUE(bar->sendButton()->isEnabled());
}

TEST_F(ChatInputBarTest, ACardAloneSendsAndTheBarGrowsAroundIt) {
    const int changesBefore = owner->changes;
    bar->setText("x");
    // Text set by code is reported to the owner like a typed change, exactly once.
    EXPECT_EQ(owner->changes, changesBefore + 1);
    bar->setText("");
    auto card = chatBarCard();
    bar->setMessageContentView(card);
    ASSERT_FALSE(owner->heights.empty());
    // The empty text keeps one whole line under the card.
    const double withCard = QVChatInputView::kMinimumHeight + 18 + QVChatNewsContentView::kHeight;
    EXPECT_DOUBLE_EQ(owner->heights.back(), withCard);
    EXPECT_TRUE(bar->sendButton()->isEnabled());
    EXPECT_FALSE(bar->addContentButton()->isEnabled());
    const platform::Rect cardFrame = card->frame();
    // The card leaves 50 on either side: 375 - 100 = 275. It ends at 15 + 48 = 63 and the text
    // starts at 66, so the 18 in the expected height is 15 above the card plus 3 below it. The
    // remove button is centered on the card's top right corner, 50 + 275 = 325.
    EXPECT_EQ(cardFrame, (platform::Rect{50, 15, 275, 48}));
    EXPECT_EQ(bar->removeContentButton()->center(), (platform::Point{325, 15}));
    EXPECT_EQ(bar->textView()->frame().origin.y, 66);
    // The send button keeps its height of 46 and stays at the bottom as the bar grows.
    EXPECT_EQ(bar->sendButton()->frame(), (platform::Rect{325, withCard - 46, 50, 46}));
    tapSend();
    EXPECT_EQ(owner->sent, (std::vector<std::string>{""}));

    // A second card keeps the remove button on top.
    bar->setMessageContentView(chatBarCard());
    EXPECT_EQ(bar->messageContentViewContainer()->subviews().back(), bar->removeContentButton());

    finger.tapView(bar->removeContentButton());
    clock.advance(1);
    // The bar takes the card away itself and also tells the owner. Its height falls back to 46,
    // content can be added again, and with neither text nor card there is nothing to send.
    EXPECT_EQ(owner->removals, 1);
    EXPECT_FALSE(bar->messageContentView());
    EXPECT_TRUE(bar->messageContentViewContainer()->isHidden());
    EXPECT_DOUBLE_EQ(owner->heights.back(), 46);
    EXPECT_TRUE(bar->addContentButton()->isEnabled());
    EXPECT_FALSE(bar->sendButton()->isEnabled());
    finger.tapView(bar->addContentButton());
    clock.advance(1);
    EXPECT_EQ(owner->searches, 1);
}

TEST_F(ChatInputBarTest, TheTitleStacksItsLinesAndReportsTaps) {
    auto title = QVChatTitleView::create();
    title->setTitle("Caspian Aldermere");
    title->setSubtitle("Online");
    title->sizeToFit();
    // The height is a title line of 20, a gap of 2 and a subtitle line of 12, and it does not
    // stretch to the space offered. Without a subtitle the title label fills all 34.
    EXPECT_EQ(title->bounds().size.height, 34);
    EXPECT_EQ(title->sizeThatFits({500, 500}).height, 34);
    title->setCenter({187, 40});
    window->addSubview(title);
    title->layoutIfNeeded();
    const double width = title->bounds().size.width;
    EXPECT_EQ(title->titleLabel()->frame(), (platform::Rect{0, 0, width, 20}));
    EXPECT_EQ(title->subtitleLabel()->frame(), (platform::Rect{0, 22, width, 12}));
    title->setSubtitle(std::nullopt);
    title->layoutIfNeeded();
    EXPECT_EQ(title->titleLabel()->frame(), (platform::Rect{0, 0, width, 34}));

    // The first tap comes before a delegate is set and must pass without effect; the final count
    // of one shows that it is not delivered later.
    ASSERT_TRUE(finger.tapView(title));
    clock.advance(1);
    auto taps = std::make_shared<ChatTitleTaps>();
    title->delegate = taps;
    ASSERT_TRUE(finger.tapView(title));
    clock.advance(1);
    EXPECT_EQ(taps->taps, 1);
}
