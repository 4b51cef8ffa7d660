#include "Platform/UI/Image.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/View.h"
#include "Platform/UI/Window.h"
#include "tests/Gallery/PictureReview.h"
#include "tests/support/MainLoop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace gallerytest {
namespace {

using platform::Rect;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A shown window of the phone's size, for the life of a test.
class PictureReviewTest : public testing::Test {
protected:
    PictureReviewTest() : window(std::make_shared<platform::Window>(Rect{0, 0, 375, 667})) {
        window->setBackgroundColor(platform::Color::whiteColor());
        window->makeKeyAndVisible();
    }
    ~PictureReviewTest() override {
        window->setHidden(true);
        qvtest::runMainQueueUntilEmpty();
    }

    std::shared_ptr<platform::Label> addLabel(const std::shared_ptr<platform::View>& to,
                                              const std::string& text, const Rect& frame) {
        auto label = std::make_shared<platform::Label>(frame);
        label->setText(text);
        to->addSubview(label);
        return label;
    }

    std::shared_ptr<platform::Window> window;
};

TEST_F(PictureReviewTest, TextOverTextShowsUnlessSomethingOpaqueLiesBetween) {
    addLabel(window, "Deal team", {100, 100, 200, 30});
    addLabel(window, "Understood", {120, 105, 200, 30});
    EXPECT_THAT(PictureReview::faults(),
                ElementsAre(HasSubstr("text over text: \"Deal team\" and \"Understood\"")));

    auto cover = std::make_shared<platform::View>(Rect{0, 0, 375, 667});
    cover->setBackgroundColor(platform::Color::whiteColor());
    window->insertSubviewAtIndex(cover, 1);
    EXPECT_THAT(PictureReview::faults(), IsEmpty());
}

TEST_F(PictureReviewTest, ATextCutShortCountsOnlyWhenItsContainerHasRoom) {
    auto row = std::make_shared<platform::View>(Rect{0, 100, 375, 44});
    window->addSubview(row);
    auto time = addLabel(row, "Just now", {300, 10, 20, 20});
    EXPECT_THAT(PictureReview::faults(),
                ElementsAre(HasSubstr("cut short although its container has room: \"Just now\"")));

    // A neighbour on its line leaves it no room.
    auto neighbour = std::make_shared<platform::View>(Rect{0, 10, 299, 20});
    neighbour->setBackgroundColor(platform::Color::blackColor());
    row->addSubview(neighbour);
    auto badge = std::make_shared<platform::View>(Rect{321, 10, 54, 20});
    row->addSubview(badge);
    EXPECT_THAT(PictureReview::faults(), IsEmpty());
    time->setFrame({295, 10, 80, 20});
    EXPECT_THAT(PictureReview::faults(), IsEmpty()) << "the whole text shows";
}

TEST_F(PictureReviewTest, ABlankBandBetweenTheBarAndTheFirstRowShows) {
    auto bar = std::make_shared<platform::NavigationBar>();
    bar->setFrame({0, 20, 375, 44});
    auto list = std::make_shared<platform::ScrollView>(Rect{0, 64, 375, 603});
    list->setContentSize({375, 1000});
    list->setContentInset({64, 0, 0, 0});
    list->setContentOffset({0, -64});
    auto first = std::make_shared<platform::View>(Rect{0, 0, 375, 44});
    first->setBackgroundColor(platform::Color::whiteColor());
    list->addSubview(first);
    window->addSubview(list);
    window->addSubview(bar);
    EXPECT_THAT(PictureReview::faults(),
                ElementsAre(HasSubstr("a blank band of 64 points between the bar")));

    list->setFrame({0, 0, 375, 667});
    EXPECT_THAT(PictureReview::faults(), IsEmpty()) << "the inset puts the row under the bar";
}

// A picture reaches past the screen's edge, or out of a panel that clips nothing; the same
// picture within a list that clips it, or a dot straddling its avatar's corner, is in place.
TEST_F(PictureReviewTest, AViewOutOfTheScreenOrOutOfAContainerThatClipsNothingShows) {
    auto panel = std::make_shared<platform::View>(Rect{0, 100, 132, 300});
    window->addSubview(panel);
    auto picture = std::make_shared<platform::ImageView>(Rect{-34, 14, 200, 160});
    picture->setImage(platform::Image::withPixelSize(200, 160));
    panel->addSubview(picture);
    EXPECT_THAT(PictureReview::faults(), ElementsAre(HasSubstr("leaves the screen: ImageView")));

    picture->setFrame({0, 14, 200, 160});
    EXPECT_THAT(PictureReview::faults(),
                ElementsAre(HasSubstr("leaves its container View (0,100,132,300)")));

    panel->setClipsToBounds(true);
    picture->setFrame({-34, 14, 200, 160});
    EXPECT_THAT(PictureReview::faults(), IsEmpty()) << "the panel clips it";

    auto avatar = std::make_shared<platform::View>(Rect{16, 500, 48, 48});
    auto dot = std::make_shared<platform::View>(Rect{36, 36, 16, 16});
    dot->setBackgroundColor(platform::Color::whiteColor());
    avatar->addSubview(dot);
    window->addSubview(avatar);
    EXPECT_THAT(PictureReview::faults(), IsEmpty()) << "the dot straddles the corner";
}

// A text of several lines whose label has no height for all the lines it may show; not one
// ended by its line limit.
TEST_F(PictureReviewTest, SeveralLinesCutShortShowUnlessTheirLineLimitEndsThem) {
    const std::string text = "Understood. I will ask the manager for the fund-level cash flows "
                             "and send them on before the committee meets on Thursday.";
    auto label = addLabel(window, text, {16, 100, 200, 20});
    label->setNumberOfLines(0);
    EXPECT_THAT(PictureReview::faults(), ElementsAre(HasSubstr("several lines cut short")));

    label->setFrame({16, 100, 200, 400});
    EXPECT_THAT(PictureReview::faults(), IsEmpty());

    label->setNumberOfLines(2);
    label->setFrame({16, 100, 200, label->sizeThatFits({200, 0}).height});
    EXPECT_THAT(PictureReview::faults(), IsEmpty()) << "two lines are all it may show";
}

// The status bar's text lands on a text in its place, unless a bar's backing lies between or
// the text is in a window that covers the status bar.
TEST_F(PictureReviewTest, TextUnderTheStatusBarShows) {
    addLabel(window, "Saoirse Pellamont", {16, 4, 200, 16});
    EXPECT_THAT(PictureReview::faults(),
                ElementsAre(HasSubstr("text under the status bar: \"Saoirse Pellamont\"")));

    auto bar = std::make_shared<platform::NavigationBar>();
    bar->setFrame({0, 20, 375, 44});
    window->addSubview(bar);
    EXPECT_THAT(PictureReview::faults(), IsEmpty()) << "the bar's backing covers it";

    // A banner at the status bar's level is drawn over it, text and all.
    auto bannerWindow = std::make_shared<platform::Window>(Rect{0, 0, 375, 80});
    bannerWindow->setWindowLevel(platform::Window::kLevelStatusBar);
    auto banner = std::make_shared<platform::View>(Rect{0, 0, 375, 80});
    banner->setBackgroundColor(platform::Color::whiteColor());
    bannerWindow->addSubview(banner);
    addLabel(banner, "Bertil Sandquell", {60, 4, 200, 16});
    bannerWindow->setHidden(false);
    EXPECT_THAT(PictureReview::faults(), IsEmpty());
    bannerWindow->setHidden(true);
}

} // namespace
} // namespace gallerytest
