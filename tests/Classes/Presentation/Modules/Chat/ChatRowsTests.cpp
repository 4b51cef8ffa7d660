/*
 * Checks how chat messages and events become table rows, from the row items a factory chooses to
 * the laid-out cells and the taps they report. Small helpers build messages and events on fixed
 * days and turn a list of items into class names, so a test can compare kinds and order in one
 * step. Tests of rules stop at the items. Tests of layout and touch hand the items to the
 * fixture's show, which fills a real table in a window, and then fetch cells by row. The clock,
 * time zone and locale are pinned, so day titles and formatted dates come out the same on each
 * run.
 */
#include "Classes/BusinessLogic/Models/Chat/Events/QVChatEvent.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessageSender.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatEventTableViewCellItem.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatSeparatorTableViewCellItem.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatSystemNoticeTableViewCellItem.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/Group/QVChatGroupMessageCellItem.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/Inbound/QVChatInboundMessageCellItem.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/Outbound/QVChatOutboundMessageCellItem.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/QVChatContentCellItems.h"
#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatMessageTableViewCell.h"
#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatSeparatorTableViewCell.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatMessageContentView.h"
#include "Classes/Presentation/Modules/Chat/View/DataDisplayManager/QVChatCellItemsFactory.h"
#include "Classes/Presentation/Modules/Chat/View/DataDisplayManager/QVChatDataDisplayManagerInput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/UI/BezierPath.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/ShapeLayer.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TextView.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/Window.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using presentationtest::drainMainQueue;

namespace {

// 2017-03-01 12:00:00 UTC, with days added.
QVDate chatRowsDay(int days, int hour = 12, int minute = 0) {
    // Out-of-range days are left to the calendar to roll over: days = -1 asks for day 0 of March,
    // which is the last day of February, and days = -7 asks for day -6, which is 22 February. The
    // result is dereferenced without a check, so the components must form a real date.
    const auto calendar = platform::Calendar::current();
    return *calendar.dateFromComponents(
        {.year = 2017, .month = 3, .day = 1 + days, .hour = hour, .minute = minute});
}

// The type number decides the direction of the rows, and cardType is the word that picks a card.
// Without a cardType the feed object stays null, which is how a plain text message looks; an empty
// text with a cardType gives a card alone. The default date is noon of the base day, six hours
// before the time the fixture sets.
std::shared_ptr<QVChatMessage> chatRowsMessage(int32_t type, std::string text,
                                               std::optional<std::string> cardType = {},
                                               QVDate date = chatRowsDay(0)) {
    auto message = std::make_shared<QVChatMessage>();
    message->messageType = type;
    message->text = std::move(text);
    message->date = date;
    message->sender = std::make_shared<QVChatMessageSender>();
    message->sender->name = "Caspian Aldermere";
    if (cardType) {
        message->feedObject = std::make_shared<QVFeedObject>();
        message->feedObject->type = *cardType;
        message->feedObject->title = "A card";
    }
    return message;
}

std::shared_ptr<QVChatEvent> chatRowsEvent(QVDate date, std::string title) {
    auto event = std::make_shared<QVChatEvent>();
    event->date = date;
    event->title = std::move(title);
    return event;
}

// Applying typeid to a reference to a polymorphic object yields its runtime class, not the
// declared item type, so the names tell apart items that are all held through the same base
// pointer.
std::vector<std::string> chatRowsClasses(const QVChatCellItemsFactory::CellItems& items) {
    std::vector<std::string> names;
    for (const auto& item : items) {
        const KVBTableViewCellItem& row = *item;
        names.push_back(typeid(row).name());
    }
    return names;
}

// Expands to one name per type argument, in the order written, so the comparison also checks row
// order. With no arguments it is an empty list.
template <class... Items> std::vector<std::string> chatRowsExpected() {
    return {typeid(Items).name()...};
}

// Records what the rows report.
class ChatRowsOutput final : public QVChatDataDisplayManagerInput {
public:
    void didSelectCellWithObject(const std::shared_ptr<QVChatMessage>& message) override {
        journal.push_back("select " + message->text.value_or(""));
    }
    void didRequestContent(const std::shared_ptr<QVChatMessage>& message) override {
        journal.push_back("content " + message->text.value_or(""));
    }
    void didRequestProfile(const std::shared_ptr<QVChatMessage>& message) override {
        journal.push_back("profile " + message->text.value_or(""));
    }

    // One list for all three kinds of report, so a test can check their order relative to each
    // other as well as their number.
    std::vector<std::string> journal;
};

// Members are built in the order declared and destroyed in reverse. The table has to precede the
// manager, which is created from it, and the clock comes first so that it outlives everything that
// may read the time. The output is held here as well as handed to the factory, so the journal can
// still be read once the factory is gone.
class ChatRowsTest : public testing::Test {
protected:
    ChatRowsTest() {
        platform::DateFormatter::setDefaultTimeZone("UTC");
        platform::DateFormatter::setDefaultLocaleIdentifier("en_US");
        // Sets the present to 18:00 on the base day, so messages with the default date are from
        // earlier today.
        clock.clock().setNow(chatRowsDay(0, 18));
        factory->output = output;
        window->addSubview(table);
        window->makeKeyAndVisible();
    }
    ~ChatRowsTest() override { window->setHidden(true); }

    // Replaces whatever the table held with a single section, so the rows of the latest call are
    // always numbered from 0 in section 0. The items are copied into a new vector because the
    // manager takes its own list type. Layout comes first to create the cells, and the queue is
    // drained after it so that work the layout posted has finished before a test looks at a cell.
    void show(const QVChatCellItemsFactory::CellItems& items) {
        KVBTableViewManager::CellItems cells(items.begin(), items.end());
        manager->setSectionItems({std::make_shared<KVBTableViewSectionItem>(cells)});
        window->layoutIfNeeded();
        drainMainQueue();
    }
    // Gives null both when the row has no cell at the moment and when its cell is of another
    // class, so the caller's choice of Cell is itself a check. The cell is laid out before it is
    // returned, which makes its subview frames current.
    template <class Cell> std::shared_ptr<Cell> cellAt(int64_t row) {
        auto cell = std::dynamic_pointer_cast<Cell>(table->cellForRowAtIndexPath({0, row}));
        if (cell) cell->layoutIfNeeded();
        return cell;
    }

    qvtest::ManualClockScope clock;
    platform::TouchSynthesizer finger;
    std::shared_ptr<ChatRowsOutput> output = std::make_shared<ChatRowsOutput>();
    std::shared_ptr<QVChatCellItemsFactory> factory = std::make_shared<QVChatCellItemsFactory>();
    std::shared_ptr<platform::Window> window =
        std::make_shared<platform::Window>(platform::Rect{0, 0, 320, 667});
    std::shared_ptr<platform::TableView> table =
        std::make_shared<platform::TableView>(platform::Rect{0, 0, 320, 667});
    std::shared_ptr<KVBTableViewManager> manager = KVBTableViewManager::createWithTableView(table);
};

} // namespace

// Type 0 gives inbound rows, 1 outbound and 2 group, while 3 gives none even with text or a known
// card. The card word is matched exactly: "news" yields nothing, and an unknown word such as
// "FEATURED_NEWS" leaves just the text row. Two words can share a card, as JOB and SNH do. A card
// comes before its text, and empty text adds no row.
TEST_F(ChatRowsTest, RowsOfAMessageFollowItsTypeWordDirectionAndText) {
    struct Case {
        int32_t type;
        std::optional<std::string> card;
        std::string text;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases{
        {0, {}, "hi", chatRowsExpected<QVChatInboundMessageCellItem>()},
        {1, {}, "hi", chatRowsExpected<QVChatOutboundMessageCellItem>()},
        {2, {}, "hi", chatRowsExpected<QVChatGroupMessageCellItem>()},
        {0, {}, "", {}},
        {3, {}, "hi", {}},
        {3, "NEWS", "", {}},
        {1, "NEWS", "look",
         chatRowsExpected<QVChatOutboundNewsContentCellItem, QVChatOutboundMessageCellItem>()},
        {0, "SIMPLE_NEWS", "", chatRowsExpected<QVChatInboundNewsContentCellItem>()},
        {2, "EVENT", "", chatRowsExpected<QVChatGroupEventContentCellItem>()},
        {0, "JOB", "", chatRowsExpected<QVChatInboundJobContentCellItem>()},
        {1, "SNH", "", chatRowsExpected<QVChatOutboundJobContentCellItem>()},
        {2, "SNH", "", chatRowsExpected<QVChatGroupJobContentCellItem>()},
        {0, "RANKING", "", chatRowsExpected<QVChatInboundRankingContentCellItem>()},
        {1, "PROFILE", "", chatRowsExpected<QVChatOutboundProfileContentCellItem>()},
        {2, "FIRM", "x",
         chatRowsExpected<QVChatGroupFirmContentCellItem, QVChatGroupMessageCellItem>()},
        {0, "SYNDICATE", "", chatRowsExpected<QVChatInboundSyndicateContentCellItem>()},
        {0, "FEATURED_NEWS", "x", chatRowsExpected<QVChatInboundMessageCellItem>()},
        {1, "news", "", {}},
    };
    for (const auto& c : cases) {
        // Names the failing case as type, card word and text, with "-" for no card, since all
        // cases share one expectation.
        SCOPED_TRACE(std::to_string(c.type) + " " + c.card.value_or("-") + " '" + c.text + "'");
        EXPECT_EQ(
            chatRowsClasses(factory->cellItemsForObject(chatRowsMessage(c.type, c.text, c.card))),
            c.rows);
    }
}

// A message with a card and text is split over two rows that must read as one. The upper row gives
// up its status strip and bubble tail, and in a group it keeps the sender's name while the lower
// row takes the avatar. With no text below, the single card row keeps the avatar and the status.
TEST_F(ChatRowsTest, ACardFollowedByTextLosesItsTailStripAndInGroupsItsAvatar) {
    auto outbound = factory->cellItemsForObject(chatRowsMessage(1, "look", "NEWS"));
    auto card = std::dynamic_pointer_cast<QVChatBaseTableViewCellItem>(outbound[0]);
    EXPECT_FALSE(card->shouldShowStatus);
    EXPECT_FALSE(card->shouldShowBubble);
    auto group = factory->cellItemsForObject(chatRowsMessage(2, "look", "EVENT"));
    auto groupCard = std::dynamic_pointer_cast<QVChatBaseTableViewCellItem>(group[0]);
    auto groupText = std::dynamic_pointer_cast<QVChatBaseTableViewCellItem>(group[1]);
    EXPECT_TRUE(groupCard->shouldShowSender);
    EXPECT_FALSE(groupCard->shouldShowAvatar);
    EXPECT_FALSE(groupText->shouldShowSender);
    EXPECT_TRUE(groupText->shouldShowAvatar);
    auto alone = factory->cellItemsForObject(chatRowsMessage(2, "", "EVENT"));
    auto aloneCard = std::dynamic_pointer_cast<QVChatBaseTableViewCellItem>(alone[0]);
    EXPECT_TRUE(aloneCard->shouldShowAvatar);
    EXPECT_TRUE(aloneCard->shouldShowStatus);
}

// The first two messages are two minutes apart, 23:59 and 00:01, yet fall on different days, so a
// separator must depend on the calendar day and not on elapsed time. The third message and the
// event share the second one's day.
TEST_F(ChatRowsTest, DaySeparatorsFallBetweenDaysAndAtTheBatchEdges) {
    const auto morning = chatRowsMessage(0, "a", {}, chatRowsDay(-1, 23, 59));
    const auto night = chatRowsMessage(0, "b", {}, chatRowsDay(0, 0, 1));
    const auto later = chatRowsMessage(1, "c", {}, chatRowsDay(0, 9));
    const auto event = chatRowsEvent(chatRowsDay(0, 10), "Odalys joined");
    using Separator = QVChatSeparatorTableViewCellItem;
    using In = QVChatInboundMessageCellItem;
    using Out = QVChatOutboundMessageCellItem;
    // An empty batch adds no rows, not even a separator for the neighbour it is given.
    EXPECT_TRUE(factory->cellItemsFromObjectsAfterObject({}, morning).empty());
    EXPECT_TRUE(factory->cellItemsFromObjectsBeforeObject({}, morning).empty());
    EXPECT_EQ(chatRowsClasses(factory->cellItemsFromObjectsAfterObject({morning, night}, nullptr)),
              (chatRowsExpected<Separator, In, Separator, In>()));
    // A batch put above the rows starts the list with its day.
    EXPECT_EQ(chatRowsClasses(factory->cellItemsFromObjectsBeforeObject({morning}, nullptr)),
              (chatRowsExpected<Separator, In>()));
    // When older rows are put above an existing one, the batch also has to close with a separator
    // if the day changes at the join: the first one here belongs to the 23:59 message and the last
    // to the row already shown.
    EXPECT_EQ(chatRowsClasses(factory->cellItemsFromObjectsBeforeObject({morning}, night)),
              (chatRowsExpected<Separator, In, Separator>()));
    // All three objects fall on the same day, so neither the join with the earlier row nor the
    // step from message to event needs a separator.
    EXPECT_EQ(chatRowsClasses(factory->cellItemsFromObjectsAfterObject({later, event}, night)),
              (chatRowsExpected<Out, QVChatEventTableViewCellItem>()));
    // Without a neighbour argument there is no leading separator, so the rows are text, separator,
    // text, and index 1 is the separator. It carries the date of the message below it, not of the
    // one above.
    const auto split = factory->cellItemsFromObjects({morning, night});
    EXPECT_EQ(std::dynamic_pointer_cast<Separator>(split[1])->date, night->date);
    EXPECT_EQ(chatRowsClasses(factory->cellItemsFromObjects({morning, event})),
              (chatRowsExpected<In, Separator, QVChatEventTableViewCellItem>()));
}

// Titles count calendar days back from now, which is one minute past midnight. 23:59 the evening
// before is only two minutes ago but is "Yesterday", and noon two days back is about 36 hours ago
// but is "2 days ago". Counting runs up to six days; from the seventh the date itself is shown,
// and a later day gets the warning about the time settings.
TEST_F(ChatRowsTest, SeparatorTitlesNameTheDayAsSeenToday) {
    const QVDate now = chatRowsDay(0, 0, 1);
    struct Case {
        QVDate date;
        std::string title;
    };
    const std::vector<Case> cases{
        {chatRowsDay(0, 0, 0), "Today"},
        {chatRowsDay(-1, 23, 59), "Yesterday"},
        {chatRowsDay(-2), "2 days ago"},
        {chatRowsDay(-6), "6 days ago"},
        {chatRowsDay(-7), "Feb 22, 2017"},
        {chatRowsDay(1), "In future. Please check your time settings."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QVChatSeparatorTableViewCellItem::titleForDate(c.date, now), c.title);

    // The separator item carries only its own date, so the day its title is counted from has to
    // come from the clock.
    clock.clock().setNow(now);
    auto separator = std::make_shared<QVChatSeparatorTableViewCellItem>();
    separator->date = chatRowsDay(-2);
    auto notice = factory->cellItemsForSystemNotice("Nobody is here");
    auto event = factory->separatorCellItemWithEvent(
        chatRowsEvent(now, "A title long enough to need more than two lines in a row of this "
                           "narrow table, and then some more words to be sure of it"));
    show({separator, notice[0], event});
    EXPECT_EQ(cellAt<QVChatSeparatorTableViewCell>(0)->title(), "2 days ago");
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 1})->textLabel()->text(), "Nobody is here");
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 1}).size.height, 60);
    auto eventCell = cellAt<QVChatSeparatorTableViewCell>(2);
    // The long title is held to two lines, which lets the event row keep its height of 44 whatever
    // the length of the text.
    EXPECT_EQ(eventCell->textLabel()->numberOfLines(), 2);
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 2}).size.height, 44);
}

// For cards the height is a fixed body plus 24 when the status shows and 16 when the sender shows.
// An event card is 104 bare, and 104 + 24 + 16 = 144 with both; a syndicate card with just the
// sender is 104 + 16 = 120; news and job cards are 72 + 24 = 96. Each item gets the same outbound
// event message, so a result that depended on the object instead of the item class would show up.
TEST_F(ChatRowsTest, HeightsComeFromTheCellClassAndTheFlags) {
    const double width = 320;
    struct Case {
        std::shared_ptr<QVChatBaseTableViewCellItem> item;
        bool status;
        bool sender;
        double height;
    };
    const std::vector<Case> cases{
        {std::make_shared<QVChatOutboundNewsContentCellItem>(), true, false, 96},
        {std::make_shared<QVChatGroupEventContentCellItem>(), true, true, 144},
        {std::make_shared<QVChatOutboundEventContentCellItem>(), false, false, 104},
        {std::make_shared<QVChatInboundJobContentCellItem>(), true, false, 96},
        {std::make_shared<QVChatGroupSyndicateContentCellItem>(), false, true, 120},
    };
    for (const auto& c : cases) {
        c.item->object = chatRowsMessage(1, "text never counts in a card", "EVENT");
        c.item->shouldShowStatus = c.status;
        c.item->shouldShowSender = c.sender;
        const QVChatBaseTableViewCellItem& row = *c.item;
        EXPECT_EQ(c.item->heightForTableView(*table), c.height) << typeid(row).name();
    }
    const std::string text = "A message long enough to wrap onto a second line in the bubble";
    // Text may use the table width less 80, here 240. The strings are chosen so that one wraps and
    // the other does not, because the sums below would prove little if the measured height were
    // the same for any text.
    const double textHeight =
        QVChatMessageContentView::sizeWithTextContrainedToWidth(text, width - 80).height;
    EXPECT_GT(textHeight,
              QVChatMessageContentView::sizeWithTextContrainedToWidth("x", width - 80).height);
    auto inbound = std::make_shared<QVChatInboundMessageCellItem>();
    inbound->object = chatRowsMessage(0, text);
    // The sum is the text, 24 of bubble padding, 24 for the status strip and 8 above the bubble. A
    // new item has its status on, and a group item its sender too, which adds the 16 below;
    // switching the status off takes just its 24 away.
    EXPECT_DOUBLE_EQ(inbound->heightForTableView(*table), textHeight + 24 + 24 + 8);
    auto group = std::make_shared<QVChatGroupMessageCellItem>();
    group->object = inbound->object;
    EXPECT_DOUBLE_EQ(group->heightForTableView(*table), textHeight + 24 + 24 + 8 + 16);
    inbound->shouldShowStatus = false;
    EXPECT_DOUBLE_EQ(inbound->heightForTableView(*table), textHeight + 24 + 8);
}

TEST_F(ChatRowsTest, BubblesSitOnTheirSideWithTailAvatarAndName) {
    auto inbound = std::make_shared<QVChatInboundMessageCellItem>();
    inbound->object = chatRowsMessage(0, "hello there");
    auto group = std::make_shared<QVChatGroupMessageCellItem>();
    group->object = chatRowsMessage(2, "hi");
    auto outbound = std::make_shared<QVChatOutboundMessageCellItem>();
    outbound->object = chatRowsMessage(1, "k");
    show({inbound, group, outbound});

    auto in = cellAt<QVChatBaseTableViewCell>(0);
    // Measured at 240, the limit that follows from a table 320 wide, so the expected size matches
    // the one the row was laid out with.
    const auto inText = QVChatMessageContentView::sizeWithTextContrainedToWidth("hello there", 240);
    EXPECT_EQ(in->contentView()->frame().origin.x, 10);
    EXPECT_EQ(in->contentView()->frame().origin.y, 8);
    EXPECT_EQ(in->messageContentView()->frame().origin.x, 23);
    EXPECT_EQ(in->bubbleLayer()->frame().size.height, inText.height + 24);
    // The tail's tip is the bubble's bottom-left corner.
    const double bubbleHeight = in->bubbleLayer()->frame().size.height;
    // Each element's last point is where that piece of the outline ends. The first ends 7 in and 7
    // up from the corner and the second on the corner itself, so the tail is 7 wide and 7 high.
    // The size check guards the indexing below.
    const auto& tail = in->bubbleLayer()->path()->elements();
    ASSERT_GE(tail.size(), 2u);
    EXPECT_EQ(tail[0].points.back(), (platform::Point{7, bubbleHeight - 7}));
    EXPECT_EQ(tail[1].points.back(), (platform::Point{0, bubbleHeight}));
    EXPECT_TRUE(in->avatarImageView()->isHidden());
    EXPECT_TRUE(in->profileButton()->isHidden());
    EXPECT_GE(in->dateLabel()->frame().origin.x, 16);

    auto grouped = cellAt<QVChatBaseTableViewCell>(1);
    EXPECT_EQ(grouped->contentView()->frame().origin.x, 27);
    // A group bubble starts at 24 instead of 8, leaving the 16 that the sender's name needs above
    // it.
    EXPECT_EQ(grouped->contentView()->frame().origin.y, 24);
    EXPECT_EQ(grouped->profileButton()->frame().origin, (platform::Point{32, 4}));
    EXPECT_EQ(grouped->profileButton()->titleLabel()->text(), "Caspian Aldermere");
    const auto& name = grouped->profileButton()->titleLabel();
    EXPECT_GE(name->frame().width(), name->sizeThatFits({0, 0}).width)
        << "the name is cut to the bubble";
    const platform::Rect avatar = grouped->avatarImageView()->frame();
    // The avatar spans 8 to 32, and 32 is also where the name button starts.
    EXPECT_EQ(avatar.origin.x, 8);
    EXPECT_EQ(avatar.size, (platform::Size{24, 24}));
    // The bubble layer's frame is relative to the content view, which begins at 24 in the cell, so
    // 24 is added before comparing it with the avatar. Their bottom edges line up.
    EXPECT_EQ(avatar.maxY(), 24 + grouped->bubbleLayer()->frame().maxY());

    auto out = cellAt<QVChatBaseTableViewCell>(2);
    const double textWidth =
        QVChatMessageContentView::sizeWithTextContrainedToWidth("k", 240).width;
    // The 39 is 16 on the plain side plus 23 on the tail side, the mirror of the inbound bubble,
    // whose text starts at 23. The right edge stays 10 from the table's: a text 8 wide would give
    // a bubble of 47 starting at 320 - 47 - 10 = 263.
    const double bubbleWidth = textWidth + 39;
    EXPECT_DOUBLE_EQ(out->contentView()->frame().size.width, bubbleWidth);
    EXPECT_DOUBLE_EQ(out->contentView()->frame().origin.x, 320 - bubbleWidth - 10);
    EXPECT_EQ(out->messageContentView()->frame().origin.x, 16);
    // A time wider than a short bubble starts left of it.
    EXPECT_LT(out->dateLabel()->frame().origin.x, 0);
    EXPECT_EQ(out->messageStatusContainer()->frame().origin.x, -7);
}

// Dropping the tail must not move the card. The rectangle begins at 7, the strip the tail would
// have used, and is 7 narrower than the layer, so a layer 200 wide draws its body from 7 to 200,
// with corners of radius 2.
TEST_F(ChatRowsTest, AWithoutBubbleRowIsARoundedRectangleInTheBodysPlace) {
    auto card = std::make_shared<QVChatInboundNewsContentCellItem>();
    card->object = chatRowsMessage(0, "", "NEWS");
    card->shouldShowBubble = false;
    show({card});
    auto cell = cellAt<QVChatBaseTableViewCell>(0);
    const platform::Rect body = cell->bubbleLayer()->frame();
    const platform::BezierPath expected =
        platform::BezierPath::pathWithRoundedRect({7, 0, body.size.width - 7, body.size.height}, 2);
    EXPECT_EQ(*cell->bubbleLayer()->path(), expected);
}

// Only outbound rows show delivery state: a spinner while sending, otherwise an icon for sent or
// failed. Inbound and group messages are given a status too, to show that it is ignored for them.
TEST_F(ChatRowsTest, DeliveryMarksFollowTheOwnMessagesStatusOnly) {
    struct Case {
        int32_t type;
        int32_t status;
        bool iconShown;
        std::string icon;
        bool spinner;
    };
    const std::vector<Case> cases{
        {1, QVChatMessageStatusSending, false, "", true},
        {1, QVChatMessageStatusSent, true, "iconMessageSent", false},
        {1, QVChatMessageStatusError, true, "iconMessageSentError", false},
        {0, QVChatMessageStatusError, false, "", false},
        {2, QVChatMessageStatusSent, false, "", false},
    };
    for (const auto& c : cases) {
        auto message = chatRowsMessage(c.type, "m");
        message->messageStatus = c.status;
        // The status is set before the rows are built and shown. Since show replaces the section,
        // row 0 is this case's message each time.
        show(factory->cellItemsForObject(message));
        auto cell = cellAt<QVChatBaseTableViewCell>(0);
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.status));
        EXPECT_EQ(!cell->statusImageView()->isHidden(), c.iconShown);
        if (c.iconShown) {
            EXPECT_EQ(cell->statusImageView()->image(), platform::Image::imageNamed(c.icon));
        }
        EXPECT_EQ(!cell->loaderView()->isHidden(), c.spinner);
    }
}

// Three messages with a card and text make six rows: 0 and 1 outbound, 2 and 3 inbound, 4 and 5
// group. Selecting a row reports the message for text bubbles and for the outbound card, so rows 2
// and 4 stay silent. Touching the card's content is a separate path that works in all three
// directions.
TEST_F(ChatRowsTest, TapsReachTheOutputByDirection) {
    auto outbound = factory->cellItemsForObject(chatRowsMessage(1, "out", "NEWS"));
    auto inbound = factory->cellItemsForObject(chatRowsMessage(0, "in", "PROFILE"));
    auto group = factory->cellItemsForObject(chatRowsMessage(2, "grp", "FIRM"));
    QVChatCellItemsFactory::CellItems rows;
    for (const auto* list : {&outbound, &inbound, &group})
        rows.insert(rows.end(), list->begin(), list->end());
    show(rows);

    // Selecting the rows: an outbound card and every text bubble report the message.
    for (int64_t row = 0; row < 6; ++row)
        manager->tableViewDidSelectRowAtIndexPath(*table, {0, row});
    EXPECT_EQ(output->journal,
              (std::vector<std::string>{"select out", "select out", "select in", "select grp"}));
    output->journal.clear();

    // A finger on each card, then on the group row's avatar and name.
    for (int64_t row : {0, 2, 4})
        ASSERT_TRUE(finger.tapView(cellAt<QVChatBaseTableViewCell>(row)->messageContentView()));
    // The name and the avatar are tapped on different rows because a split group message shows the
    // name on its card and the avatar on its text. Both ask for the same profile.
    auto groupCard = cellAt<QVChatBaseTableViewCell>(4);
    ASSERT_TRUE(finger.tapView(groupCard->profileButton()));
    auto groupText = cellAt<QVChatBaseTableViewCell>(5);
    ASSERT_TRUE(finger.tapView(groupText->avatarImageView()));
    // Moves the manual clock on and runs the queue, so that reports the taps have left pending
    // arrive before the journal is read.
    clock.advance(1);
    drainMainQueue();
    EXPECT_EQ(output->journal, (std::vector<std::string>{"content out", "content in", "content grp",
                                                         "profile grp", "profile grp"}));

    // An inbound row has no profile block: its avatar reports nothing.
    output->journal.clear();
    auto inboundText = cellAt<QVChatBaseTableViewCell>(3);
    // The inbound avatar is hidden and cannot be tapped, so the delegate is called directly to
    // reach the same path.
    inboundText->delegate()->chatTableViewCellDidRequestProfile(*inboundText);
    EXPECT_TRUE(output->journal.empty());

    // Once the factory is gone its blocks do nothing.
    factory.reset();
    // This row reported "select out" earlier. The manager still holds its item and the fixture
    // still holds the output, so the silence comes from the factory's absence alone.
    manager->tableViewDidSelectRowAtIndexPath(*table, {0, 1});
    EXPECT_TRUE(output->journal.empty());
}

// The same additionalInfo field becomes the location on event and job cards and the status line on
// a syndicate card. An event's date is read from its description and formatted with the fixture's
// time zone and locale, so 18:30 UTC reads 6:30 PM. The group syndicate row uses the inbound cell
// class, told apart here by its visible avatar.
TEST_F(ChatRowsTest, CardRowsFillTheirCardFromTheMessagesObject) {
    auto message = chatRowsMessage(1, "", "EVENT");
    message->feedObject->objectDescription = "2017-03-01T18:30:00Z";
    message->feedObject->additionalInfo = "Geneva";
    auto job = chatRowsMessage(0, "", "JOB");
    job->feedObject->additionalInfo = "Zurich";
    auto syndicate = chatRowsMessage(2, "", "SYNDICATE");
    syndicate->feedObject->additionalInfo = "live until Friday";
    show({factory->cellItemsForObject(message)[0], factory->cellItemsForObject(job)[0],
          factory->cellItemsForObject(syndicate)[0]});

    auto event = cellAt<QVChatOutboundEventContentTableViewCell>(0);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->cardView()->date(), "3/1/17, 6:30 PM");
    EXPECT_EQ(event->cardView()->location(), "Geneva");
    auto jobCell = cellAt<QVChatInboundJobContentTableViewCell>(1);
    ASSERT_TRUE(jobCell);
    EXPECT_EQ(jobCell->cardView()->location(), "Zurich");
    auto syndicateCell = cellAt<QVChatInboundSyndicateContentTableViewCell>(2);
    ASSERT_TRUE(syndicateCell);
    EXPECT_EQ(syndicateCell->cardView()->status(), "live until Friday");
    EXPECT_FALSE(syndicateCell->avatarImageView()->isHidden());

    // An event description in another form falls back to the creation date, then to itself.
    message->feedObject->objectDescription = "2017-03-01T18:30:00+01:00";
    message->feedObject->createdDate = chatRowsDay(1, 9);
    // The row items refer to this same message object, so changing it in place and reloading is
    // enough to refill the card. The cell is fetched again after layout because a reload may put
    // another one in the row.
    table->reloadData();
    window->layoutIfNeeded();
    EXPECT_EQ(cellAt<QVChatOutboundEventContentTableViewCell>(0)->cardView()->date(),
              "3/2/17, 9:00 AM");
    message->feedObject->createdDate.reset();
    table->reloadData();
    window->layoutIfNeeded();
    EXPECT_EQ(cellAt<QVChatOutboundEventContentTableViewCell>(0)->cardView()->date(),
              "2017-03-01T18:30:00+01:00");
}

TEST_F(ChatRowsTest, MessageLinksAreDetectedAndOpenedThroughTheOpener) {
    std::vector<std::string> opened;
    platform::TextView::setLinkOpener(
        [&opened](const platform::URL& url) { opened.push_back(url.absoluteString()); });
    auto item = std::make_shared<QVChatInboundMessageCellItem>();
    item->object = chatRowsMessage(0, "see https://quovana.example/a now");
    show({item});
    auto cell =
        std::dynamic_pointer_cast<QVChatMessageTableViewCell>(table->cellForRowAtIndexPath({0, 0}));
    const auto textView = cell->messageTextView()->textView();
    EXPECT_FALSE(textView->isEditable());
    EXPECT_TRUE(textView->isSelectable());
    // Exactly one link must be found, covering the address without the words around it. Asserting
    // the count first keeps the index below valid.
    ASSERT_EQ(textView->links().size(), 1u);
    EXPECT_EQ(textView->links()[0].second.absoluteString(), "https://quovana.example/a");
    EXPECT_EQ(cell->messageTextView()->linkColor(), ApplicationColors::qv_darkSkyBlueColor());
    // The opener is set for the whole class and captures a local vector by reference, so it is
    // replaced before that vector goes out of scope.
    platform::TextView::setLinkOpener({});
}
