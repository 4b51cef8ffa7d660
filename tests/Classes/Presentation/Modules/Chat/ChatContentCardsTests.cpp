/*
 * Checks the content cards of a chat: which card class a feed object's type yields, how its texts
 * and loading indicator follow the object's fields, how it answers touches, and where its labels
 * land. Cards that are only inspected come from the factory or straight from make_shared, while
 * those that need touches or real geometry go through the fixture's shown(), which sizes them and
 * puts them in a visible window. Expected frames are exact figures for a card 300 wide, so a
 * change to a card's margins has to be carried over here.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVPlateView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/CommonViews/LoaderView/QVLoaderView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatBaseContentViewDelegate.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatContentViewFactory.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatEventContentView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatFirmContentView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatJobContentView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatMessageContentView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatNewsContentView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatProfileContentView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatRankingContentView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatSyndicateContentView.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TextView.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/Window.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

using presentationtest::drainMainQueue;

namespace {

// The default title matters: a card built from an object with neither title nor description starts
// with a loader, so tests that want a finished card can leave the defaults alone, and tests of a
// bare reference must pass std::nullopt for the title.
std::shared_ptr<QVFeedObject> chatCardObject(std::optional<std::string> type,
                                             std::optional<std::string> title = "Title",
                                             std::optional<std::string> description = {}) {
    auto object = std::make_shared<QVFeedObject>();
    object->type = std::move(type);
    object->title = std::move(title);
    object->objectDescription = std::move(description);
    return object;
}

class ChatCardTaps final : public QVChatBaseContentViewDelegate {
public:
    void chatContentViewDidRequestContent(QVChatBaseContentView&) override { ++taps; }
    int taps = 0;
};

class ChatContentCardsTest : public testing::Test {
protected:
    ChatContentCardsTest() { window->makeKeyAndVisible(); }
    // Undoes the constructor's makeKeyAndVisible, so a finished test leaves no visible window of
    // its own.
    ~ChatContentCardsTest() override { window->setHidden(true); }

    // The height is the card's own answer for the given width, and the layout pass runs at once,
    // so callers can read label frames straight away. With width 300 the card spans x 10 to 310
    // and fits the 375 wide window, which puts its centre at x 160 for touches.
    template <class Card> std::shared_ptr<Card> shown(std::shared_ptr<Card> card, double width) {
        card->setFrame({10, 100, width, card->sizeThatFits({width, 0}).height});
        window->addSubview(card);
        window->layoutIfNeeded();
        return card;
    }

    // Declared first, so it is constructed before the finger, window and factory and destroyed
    // after them; they live wholly under the manual clock.
    qvtest::ManualClockScope clock;
    platform::TouchSynthesizer finger;
    std::shared_ptr<platform::Window> window =
        std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    QVChatContentViewFactory factory;
};

} // namespace

// The type word is matched exactly, case included: "NEWS" gives a card and "news" gives none. JOB
// and SNH share one card class, and the longer news words yield no card although they contain
// "NEWS".
TEST_F(ChatContentCardsTest, TheFactoryMakesTheCardOfTheTypeWordOrNone) {
    struct Case {
        std::optional<std::string> type;
        // Null means that no card is expected. Keeping a pointer is fine because type_info objects
        // live until the program ends.
        const std::type_info* card;
    };
    const std::vector<Case> cases{
        {"NEWS", &typeid(QVChatNewsContentView)},
        {"EVENT", &typeid(QVChatEventContentView)},
        {"JOB", &typeid(QVChatJobContentView)},
        {"SNH", &typeid(QVChatJobContentView)},
        {"RANKING", &typeid(QVChatRankingContentView)},
        {"PROFILE", &typeid(QVChatProfileContentView)},
        {"FIRM", &typeid(QVChatFirmContentView)},
        {"SYNDICATE", &typeid(QVChatSyndicateContentView)},
        {"SIMPLE_NEWS", nullptr},
        {"FEATURED_NEWS", nullptr},
        {"VIDEO_NEWS", nullptr},
        {"news", nullptr},
        {std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        auto view = factory.contentViewWithObject(chatCardObject(c.type));
        SCOPED_TRACE(c.type.value_or("nil"));
        if (!c.card) {
            EXPECT_FALSE(view);
            continue;
        }
        // Has to be fatal, because the next line dereferences the view.
        ASSERT_TRUE(view);
        // typeid reports the dynamic type only when given the object itself, hence the reference.
        // The comparison is exact, so a subclass of the expected card would fail where a
        // dynamic_cast would let it pass.
        const QVChatBaseContentView& card = *view;
        EXPECT_EQ(typeid(card), *c.card);
        // The object carries the default title, which is enough for the card to count as loaded.
        EXPECT_FALSE(view->loaderView());
    }
    EXPECT_FALSE(factory.contentViewWithObject(nullptr));
}

TEST_F(ChatContentCardsTest, ABareReferenceLoadsAndEveryTextIsReplaced) {
    // With a type and nothing else the card blanks all three texts and shows a loader.
    auto event = std::dynamic_pointer_cast<QVChatEventContentView>(
        factory.contentViewWithObject(chatCardObject("EVENT", std::nullopt)));
    ASSERT_TRUE(event);
    EXPECT_EQ(event->title(), "");
    EXPECT_EQ(event->date(), "");
    EXPECT_EQ(event->location(), "");
    ASSERT_TRUE(event->loaderView());
    const auto loader = event->loaderView();
    // Asking for loading twice must not stack indicators: the same loader stays, and the count
    // over the subviews confirms that there is only one.
    event->showLoading();
    EXPECT_EQ(event->loaderView(), loader);
    size_t loaders = 0;
    for (const auto& subview : event->subviews())
        loaders += std::dynamic_pointer_cast<QVLoaderView>(subview) ? 1 : 0;
    EXPECT_EQ(loaders, 1u);
    event->hideLoading();
    EXPECT_FALSE(event->loaderView());
    // Hiding with no loader present has to be harmless.
    event->hideLoading();

    // A description alone also keeps the loader away. The title is still blanked rather than left
    // at the sample text that a directly made syndicate card starts with.
    auto syndicate = std::dynamic_pointer_cast<QVChatSyndicateContentView>(
        factory.contentViewWithObject(chatCardObject("SYNDICATE", std::nullopt, "described")));
    EXPECT_FALSE(syndicate->loaderView());
    EXPECT_EQ(syndicate->title(), "");

    // The job card takes its location from the object's description. The image URL is set on
    // purpose, to show that this card adds no image view even when one is available.
    auto job = chatCardObject("JOB");
    job->imageURL = platform::URL::parse("https://quovana.example/job.png");
    job->objectDescription = "Zurich";
    auto jobCard =
        std::dynamic_pointer_cast<QVChatJobContentView>(factory.contentViewWithObject(job));
    EXPECT_EQ(jobCard->location(), "Zurich");
    for (const auto& subview : jobCard->subviews())
        EXPECT_FALSE(std::dynamic_pointer_cast<QVFeedImageView>(subview));
}

TEST_F(ChatContentCardsTest, ACardHighlightsUnderAFingerAndReportsTheLift) {
    auto card = shown(std::make_shared<QVChatNewsContentView>(), 300);
    auto taps = std::make_shared<ChatCardTaps>();
    ASSERT_TRUE(finger.touchDown(platform::TouchSynthesizer::screenPointOfViewCenter(card)));
    EXPECT_TRUE(card->highlighted());
    EXPECT_EQ(card->backgroundColor(), ApplicationColors::qv_imagePlaceholderColor());
    finger.touchUp();
    EXPECT_FALSE(card->highlighted());
    EXPECT_EQ(card->backgroundColor(), platform::Color::whiteColor());
    // Set only now, so the press and lift above also prove that a card without a delegate copes
    // with a touch.
    card->delegate = taps;
    ASSERT_TRUE(finger.tapView(card));
    EXPECT_EQ(taps->taps, 1);
    ASSERT_TRUE(finger.touchDown(platform::TouchSynthesizer::screenPointOfViewCenter(card)));
    // A cancelled touch clears the highlight as a lift does but reports nothing, so the count
    // stays at 1.
    finger.touchCancel();
    EXPECT_FALSE(card->highlighted());
    EXPECT_EQ(taps->taps, 1);
}

TEST_F(ChatContentCardsTest, CardsLayOutTheirLinesBesideImageOrArrow) {
    auto news = shown(std::make_shared<QVChatNewsContentView>(), 300);
    // The image is flush right: 300 - 48 = 252. The title runs from 12 to 240, leaving 12 before
    // the image, and the website line starts 2 below the title's end: 6 + 19 + 2 = 27.
    EXPECT_EQ(news->imageView()->frame(), (platform::Rect{252, 0, 48, 48}));
    EXPECT_EQ(news->titleLabel()->frame(), (platform::Rect{12, 6, 228, 19}));
    EXPECT_EQ(news->websiteLabel()->frame(), (platform::Rect{12, 27, 228, 14}));

    auto profile = shown(std::make_shared<QVChatProfileContentView>(), 300);
    // Read from the view, so the widths below hold for any arrow size. The arrow's centre lies 18
    // from the right edge, and half its width is taken off the label.
    const double arrowWidth = profile->arrowImageView()->bounds().size.width;
    EXPECT_EQ(profile->arrowImageView()->center(), (platform::Point{282, 24}));
    EXPECT_DOUBLE_EQ(profile->nameLabel()->frame().size.width, 300 - 86 - arrowWidth / 2);
    EXPECT_EQ(profile->nameLabel()->frame().origin.y, 6);
    // With an empty headline the name takes the full 48 of height from the top; a new headline has
    // to move it back to 6. Each setter is followed by a layout pass because the frames are read
    // right after.
    profile->setProfessionalHeadline("");
    profile->layoutIfNeeded();
    EXPECT_EQ(profile->nameLabel()->frame().origin.y, 0);
    EXPECT_EQ(profile->nameLabel()->frame().size.height, 48);
    profile->setProfessionalHeadline("Partner");
    profile->layoutIfNeeded();
    EXPECT_EQ(profile->nameLabel()->frame().origin.y, 6);

    auto job = shown(std::make_shared<QVChatJobContentView>(), 300);
    // Reuses the width measured on the profile card, so both cards must show arrows of the same
    // width.
    EXPECT_DOUBLE_EQ(job->titleLabel()->frame().size.width, 300 - 42 - arrowWidth / 2);

    auto ranking = shown(std::make_shared<QVChatRankingContentView>(), 300);
    ranking->setTitle("A ranking title long enough to need far more than two lines on a card "
                      "this narrow, so it is cut after the second");
    ranking->layoutIfNeeded();
    // Measured instead of written out, so the year line's place, 2 below the title, doesn't depend
    // on font metrics.
    const double twoLines = ranking->titleLabel()->frame().size.height;
    EXPECT_EQ(ranking->titleLabel()->numberOfLines(), 2);
    EXPECT_DOUBLE_EQ(ranking->yearLabel()->frame().origin.y, 6 + twoLines + 2);
    EXPECT_EQ(ranking->sizeThatFits({300, 0}).height, 80);
}

TEST_F(ChatContentCardsTest, ASyndicatePlateIsGreenOnlyWhileLive) {
    auto card = std::make_shared<QVChatSyndicateContentView>();
    EXPECT_EQ(card->title(), "Sydicate title");
    // The word has to stand at the start, in either case: "LIVE now" counts and "alive" does not.
    // One card goes through all the cases, so "Closed" also proves that the green of the case
    // before it is taken back.
    const std::vector<std::pair<std::optional<std::string>, bool>> cases{
        {"Live", true}, {"live", true},        {"LIVE now", true}, {"Closed", false},
        {"", false},    {std::nullopt, false}, {"alive", false}};
    for (const auto& [status, live] : cases) {
        card->setStatus(status);
        EXPECT_EQ(card->statusView()->color(), live ? ApplicationColors::qv_appleGreenColor()
                                                    : ApplicationColors::qv_closedSyndicateColor())
            << status.value_or("nil");
    }
}

TEST_F(ChatContentCardsTest, TheTextBubbleDrawsPlainTextWithNothingAround) {
    auto view = std::make_shared<QVChatMessageContentView>();
    const auto textView = view->textView();
    // Insets and padding must both be zero, or the text would need more room than the static
    // measurement further down allows for.
    EXPECT_EQ(textView->textContainerInset(), (platform::EdgeInsets{}));
    EXPECT_EQ(textView->textContainer().lineFragmentPadding, 0);
    EXPECT_FALSE(textView->isEditable());
    EXPECT_FALSE(textView->isScrollEnabled());
    EXPECT_EQ(textView->font(), QVChatMessageContentView::textFont());
    // Markup and a phone number must come through literally, in the plain and the attributed text
    // alike.
    view->setText("<b>not bold</b> +1 212 555 0100");
    EXPECT_EQ(textView->text(), "<b>not bold</b> +1 212 555 0100");
    EXPECT_EQ(textView->attributedText().string(), textView->text());
    const platform::Size measured =
        QVChatMessageContentView::sizeWithTextContrainedToWidth(view->text(), 200);
    EXPECT_EQ(view->sizeThatFits({200, 0}), measured);
    // Unlike a card, the text bubble doesn't change its background when highlighted.
    view->setHighlighted(true);
    EXPECT_EQ(view->backgroundColor(), platform::Color::clearColor());
}
