/*
 * Checks the stack of chat photos: how many slots a number of people gives, what a slot shows, and
 * how the mask colour and the online dot behave. A helper builds a 48 point stack from a list of
 * URLs and lays it out, and the tests then take cells from its collection view and cast them to
 * see which kind they are. After new URLs or images are set, the collection view has to be laid
 * out again before its cells are read. The geometry follows from the side of 48: quarters of 24
 * with a margin of 2 inside them.
 */
#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatProfilesView.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatOnlineStatusView.h"
#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatProfileImageCollectionViewCell.h"
#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatProfileMoreCollectionViewCell.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVCountView.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/ShapeLayer.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// An even side, so that the two by two grid splits into whole 24 point quarters.
constexpr double kStackSide = 48;

std::shared_ptr<QVChatProfilesView> stackOf(std::vector<std::optional<platform::URL>> urls) {
    auto stack = std::make_shared<QVChatProfilesView>();
    stack->setFrame({0, 0, kStackSide, kStackSide});
    stack->setImageURLs(std::move(urls));
    // The order matters: the stack's layout sizes the collection view, and the collection view's
    // own layout then creates the cells. Without the second step there would be no cells to look
    // up.
    stack->layoutIfNeeded();
    stack->collectionView()->layoutIfNeeded();
    return stack;
}

std::vector<std::optional<platform::URL>> photos(size_t count) {
    std::vector<std::optional<platform::URL>> urls;
    for (size_t index = 0; index < count; ++index)
        urls.push_back(platform::URL::parse("unsupported://img.example/" + std::to_string(index)));
    return urls;
}

// Returns the base cell type, because a slot may hold a photo or the count. Callers cast it, and a
// null result of the cast tells them it is the other kind.
std::shared_ptr<platform::CollectionViewCell> slot(const QVChatProfilesView& stack, int64_t item) {
    return stack.collectionView()->cellForItemAtIndexPath(
        platform::IndexPath::indexPathForItemInSection(item, 0));
}

// Up to four slots: one photo fills the stack, more share a two by two grid filled row by row,
// and past four the fourth slot counts everyone not shown, itself included.
TEST(ChatProfilesView, SlotsFollowTheNumberOfPeople) {
    struct Case {
        size_t people;
        int64_t slots;
        int64_t count;
    };
    // The quarters in slot order: left to right in the top row, then the bottom row.
    const platform::Rect half[] = {
        {0, 0, 24, 24}, {24, 0, 24, 24}, {0, 24, 24, 24}, {24, 24, 24, 24}};
    // With 5 people three photos are shown and the fourth slot reads 5 - 3 = 2, and with 10 it
    // reads 10 - 3 = 7. With exactly 4 the fourth slot is still a photo, since "+1" would take the
    // room of the one person it stands for.
    for (const auto& c : std::vector<Case>{
             {0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 4, 0}, {5, 4, 2}, {10, 4, 7}}) {
        SCOPED_TRACE(std::to_string(c.people) + " people");
        auto stack = stackOf(photos(c.people));
        ASSERT_EQ(stack->collectionView()->numberOfItemsInSection(0), c.slots);
        for (int64_t item = 0; item < c.slots; ++item) {
            auto cell = slot(*stack, item);
            ASSERT_TRUE(cell);
            const platform::Rect expected =
                c.slots == 1 ? platform::Rect{0, 0, kStackSide, kStackSide} : half[item];
            EXPECT_EQ(cell->frame(), expected);
            auto more = std::dynamic_pointer_cast<QVChatProfileMoreCollectionViewCell>(cell);
            const bool counts = c.count > 0 && item == 3;
            // Checks both directions: the count cell appears in the fourth slot when it is due,
            // and nowhere else.
            ASSERT_EQ(more != nullptr, counts);
            if (!counts) continue;
            EXPECT_EQ(more->peopleCount(), c.count);
            EXPECT_EQ(more->countView()->label()->text(), "+" + std::to_string(c.count));
            more->layoutIfNeeded();
            // The margin of 2 on each side leaves 24 - 4 = 20, the same as for a photo, so the
            // count lines up with its neighbours.
            EXPECT_EQ(more->containerView()->frame(), (platform::Rect{2, 2, 20, 20}));
            EXPECT_EQ(more->containerView()->backgroundColor(),
                      ApplicationColors::qv_darkSkyBlueColor());
        }
    }
}

// A photo keeps a 2-point clear margin; a missing one shows the placeholder; images set later
// replace the URL slots.
TEST(ChatProfilesView, PhotosPlaceholdersAndImages) {
    auto urls = photos(2);
    // A person without a photo keeps a slot; the empty entry is not dropped from the list.
    urls[1] = std::nullopt;
    auto stack = stackOf(urls);
    auto missing = std::dynamic_pointer_cast<QVChatProfileImageCollectionViewCell>(slot(*stack, 1));
    ASSERT_TRUE(missing);
    missing->layoutIfNeeded();
    EXPECT_EQ(missing->imageView()->frame(), (platform::Rect{2, 2, 20, 20}));
    const auto placeholder = platform::Image::imageNamed("iconLoadingProfile");
    // If the image could not be loaded, the comparison below might match null with null and pass
    // without a placeholder.
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(missing->imageView()->image(), placeholder);

    const auto own = platform::Image::withPixelSize(4, 4);
    // One image after two URLs: the slot count drops to 1, and the remaining photo grows from a
    // quarter to the whole stack.
    stack->setImages({own});
    stack->collectionView()->layoutIfNeeded();
    ASSERT_EQ(stack->collectionView()->numberOfItemsInSection(0), 1);
    auto photo = std::dynamic_pointer_cast<QVChatProfileImageCollectionViewCell>(slot(*stack, 0));
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->frame(), (platform::Rect{0, 0, kStackSide, kStackSide}));
    EXPECT_EQ(photo->imageView()->image(), own);
}

// The mask colour paints the photos' corners and the dot's ring at once, and slots made later
// take it too; the dot's coloured centre meets the stack's corner.
TEST(ChatProfilesView, MaskColourAndOnlineDot) {
    auto stack = stackOf(photos(1));
    const auto tint = platform::Color::fromRGB(242, 248, 253);
    // Distinct from plain white, so that an unchanged white colour cannot pass for the tint.
    stack->setMaskColor(tint);
    stack->collectionView()->layoutIfNeeded();
    auto photo = std::dynamic_pointer_cast<QVChatProfileImageCollectionViewCell>(slot(*stack, 0));
    ASSERT_TRUE(photo);
    // This cell's stack had been laid out before the colour was set, so the colour has to reach
    // slots that already exist.
    EXPECT_EQ(photo->maskLayer()->fillColor(), tint);
    EXPECT_EQ(stack->onlineStatusView()->backgroundColor(), tint);
    // Going from one to three people calls for further slots, and these have to pick up the stored
    // colour without another setMaskColor call.
    stack->setImageURLs(photos(3));
    stack->collectionView()->layoutIfNeeded();
    for (int64_t item = 0; item < 3; ++item) {
        auto later =
            std::dynamic_pointer_cast<QVChatProfileImageCollectionViewCell>(slot(*stack, item));
        ASSERT_TRUE(later);
        EXPECT_EQ(later->maskLayer()->fillColor(), tint);
    }

    auto dot = stack->onlineStatusView();
    dot->setOnline(true);
    EXPECT_EQ(dot->dotView()->backgroundColor(), ApplicationColors::qv_darkSkyBlueColor());
    dot->setOnline(false);
    EXPECT_EQ(dot->dotView()->backgroundColor(), ApplicationColors::qv_offlineStatusGrayColor());
    stack->setNeedsLayout();
    stack->layoutIfNeeded();
    // The dot's view ends at 36 + 16 = 52, which is 4 points outside the 48 point stack. That
    // overhang is the ring.
    EXPECT_EQ(dot->frame(), (platform::Rect{36, 36, 16, 16}));
    const auto centre = dot->dotView()->convertRectToView(dot->dotView()->bounds(), stack);
    // Inside the ring of 4 the coloured centre runs from 40 to 48 and so ends exactly at the
    // stack's lower right corner.
    EXPECT_EQ(centre, (platform::Rect{40, 40, 8, 8}));
    // The collection view is there for layout only. If it took touches, it would keep them from
    // the views around it.
    EXPECT_FALSE(stack->collectionView()->isUserInteractionEnabled());
}

} // namespace
