/*
 * Checks the summary views by their geometry and recorded animations: an event card, a profile
 * picture with a firm logo, and a success mark. Frames are read after an explicit layout pass, and
 * the round shapes are tested by asking whether chosen points lie inside a layer's filled path.
 * Animations are not played but read back from recorders, one shared and one on each layer. The
 * success view's completion arrives through the main queue, so that test has to drain the queue
 * before counting.
 */
#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVEventView.h"
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVPlateView.h"
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVProfileView.h"
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVSuccessView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/AnimationRecorder.h"
#include "Platform/UI/BezierPath.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/ShapeLayer.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The tolerance absorbs rounding, both in the curve arithmetic and in expected values written to
// two decimals.
void expectNear(platform::Point actual, platform::Point expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01);
    EXPECT_NEAR(actual.y, expected.y, 0.01);
}

} // namespace

TEST(EventView, LaysItsContentOverTheCoverAndFitsAroundIt) {
    auto card = QVEventView::create({0, 0, 375, 300});
    card->titleLabel()->setText("Annual private credit forum with a rather long title");
    card->datePlaceLabel()->setText("12 March, London");
    card->layoutIfNeeded();
    // The plate, the title and the date line share the left edge at 32.
    EXPECT_EQ(card->plateView()->frame(), (platform::Rect{32, 41, 76, 24}));
    EXPECT_EQ(card->plateView()->title(), QVLocalizedString("Featured"));
    EXPECT_EQ(card->plateView()->color(), ApplicationColors::qv_orangeColor());
    const platform::Rect title = card->titleLabel()->frame();
    EXPECT_EQ(title.origin, (platform::Point{32, 78}));
    EXPECT_LE(title.size.width, 375 - 64);
    const platform::Rect datePlace = card->datePlaceLabel()->frame();
    EXPECT_EQ(datePlace.origin.x, 32);
    // The date line is anchored to the bottom, 48 points above the card's edge, and does not move
    // with the length of the title.
    EXPECT_DOUBLE_EQ(datePlace.maxY(), 300 - 48);
    // The frame is compared with bounds, not with the image's frame, because the overlay is
    // positioned in the image's own coordinates.
    EXPECT_EQ(card->overlayImageView()->frame(), card->mainImageView()->bounds());
    EXPECT_EQ(card->viewHeight(), 308);

    // The least height that fits: down to the title's end, then the date line, with 48 points
    // between the two and 48 below.
    const double content = title.maxY() + datePlace.size.height + 2 * 48;
    // A proposal with enough room is returned unchanged, while one that is too low, such as 10, is
    // raised to the content's height.
    EXPECT_EQ(card->sizeThatFits({375, 1000}), (platform::Size{375, 1000}));
    EXPECT_DOUBLE_EQ(card->sizeThatFits({375, 10}).height, content);

    // The cover image stays visible while the content over it is hidden.
    card->hideAllSubViewsButMainImageView();
    for (const auto& subview : card->containerView()->subviews())
        EXPECT_EQ(subview->alpha(), 0);
    EXPECT_EQ(card->mainImageView()->alpha(), 1);
    // The recorder is shared, so earlier entries have to go before the count of one below means
    // anything.
    platform::AnimationRecorder::shared().clear();
    card->showAllSubViewsButMainImageViewAnimated(true);
    // The final alpha is in place as soon as the call returns, without waiting for the 0.3
    // seconds.
    for (const auto& subview : card->containerView()->subviews())
        EXPECT_EQ(subview->alpha(), 1);
    // One animation covers the subviews together; they do not fade in one by one.
    ASSERT_EQ(platform::AnimationRecorder::shared().records().size(), 1u);
    EXPECT_EQ(platform::AnimationRecorder::shared().records()[0].duration, 0.3);
    EXPECT_EQ(platform::AnimationRecorder::shared().records()[0].options,
              platform::AnimationOptions::CurveEaseInOut);
}

TEST(ProfileView, ShowsARoundAvatarWithAFramedLogoInTheCorner) {
    auto profile = QVProfileView::create({0, 0, 60, 60});
    profile->layoutIfNeeded();
    // An inset of 4 on each side of the 60 point view leaves 60 - 8 = 52.
    EXPECT_EQ(profile->avatarImageView()->frame(), (platform::Rect{4, 4, 52, 52}));
    EXPECT_EQ(profile->firmLogoImageView()->frame(), (platform::Rect{36, 36, 24, 24}));
    // The logo's frame grown by 2 on each side: 36 - 2 = 34 and 24 + 4 = 28. It ends at 62, so the
    // ring reaches 2 points past the view.
    EXPECT_EQ(profile->firmBorderLayer()->frame(), (platform::Rect{34, 34, 28, 28}));

    // The mask paints white outside the avatar's circle and leaves its inside alone; its layer
    // bleeds 2 points past the avatar.
    const auto& mask = *profile->avatarMaskLayer();
    // The first 2 in each sum converts from avatar to layer coordinates. The avatar's circle has
    // its centre at (26, 26) and a radius of 26, so its point (2, 2) lies about 34 away and is
    // covered.
    EXPECT_TRUE(mask.fillContainsPoint({2 + 2, 2 + 2}));
    EXPECT_FALSE(mask.fillContainsPoint({2 + 26, 2 + 26}));
    // The point (26, 1) lies 25 from the centre, just inside the radius of 26, so the mask must
    // not nibble at the avatar's edge.
    EXPECT_FALSE(mask.fillContainsPoint({2 + 26, 2 + 1}));

    // The badge's frame is a 2-point white ring around the logo.
    const auto& border = *profile->firmBorderLayer();
    // Measured from the centre at 14: a distance of 13 falls in the ring between radius 12 and 14,
    // while the 11 of the point (3, 14) is already within the logo.
    EXPECT_TRUE(border.fillContainsPoint({1, 14}));
    EXPECT_FALSE(border.fillContainsPoint({14, 14}));
    EXPECT_FALSE(border.fillContainsPoint({3, 14}));
    const auto& stroke = *profile->firmStrokeLayer();
    EXPECT_EQ(stroke.frame(), (platform::Rect{0, 0, 28, 28}));
    EXPECT_EQ(stroke.strokeColor(), ApplicationColors::qv_imagePlaceholderColor());
    EXPECT_EQ(stroke.lineWidth(), 1);
    // The last sublayer is drawn on top, so the avatar and its mask cannot cover the badge.
    EXPECT_EQ(profile->layer()->sublayers().back(), profile->firmBorderLayer());
}

TEST(SuccessView, DrawsItsCircleAndCheckMarkInTheMiddle) {
    struct Case {
        platform::Size size;
        platform::Point circleStart;
        double radius;
        std::vector<platform::Point> checkmark;
    };
    // Radius and check mark come from a box of at most 64 by 64. At 300 by 200 the radius is 32,
    // so the circle starts at 150 + 32 = 182. At 50 by 40 the shorter side gives 20, and the check
    // mark shrinks per axis: its left end moves from 14 to 14 * 50 / 64 = 10.9375 left of the
    // centre, and its lowest point from 9 to 9 * 40 / 64 = 5.625 below it.
    const std::vector<Case> cases = {
        {{300, 200}, {182, 100}, 32, {{136, 100}, {145.24, 109}, {164, 91}}},
        {{50, 40}, {45, 20}, 20, {{14.0625, 20}, {21.28, 25.625}, {35.9375, 14.375}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.width);
        auto success =
            std::make_shared<QVSuccessView>(platform::Rect{0, 0, c.size.width, c.size.height});
        success->layoutIfNeeded();
        EXPECT_EQ(success->overlayLayer()->frame(), success->bounds());
        const platform::BezierPath circle = *success->circleLayer()->path();
        ASSERT_FALSE(circle.elements().empty());
        // The circle's path begins at its rightmost point, level with the centre.
        expectNear(circle.elements().front().points.front(), c.circleStart);
        EXPECT_NEAR(circle.bounds().size.width, 2 * c.radius, 0.01);
        EXPECT_NEAR(circle.bounds().midX(), c.size.width / 2, 0.01);
        const platform::BezierPath check = *success->checkmarkLayer()->path();
        ASSERT_EQ(check.elements().size(), 3u);
        // The last point of a path element is where the pen ends up, so this works for the opening
        // move as well as for the two lines.
        for (size_t i = 0; i < 3; ++i)
            expectNear(check.elements()[i].points.back(), c.checkmark[i]);
    }
}

TEST(SuccessView, AnimatesOverItsHostAndCallsBackWheneverTheCheckMarkStops) {
    auto host = std::make_shared<platform::View>(platform::Rect{0, 0, 320, 120});
    auto success = std::make_shared<QVSuccessView>();
    // The tint goes to both strokes but not to the overlay, which stays white.
    success->setTintColor(platform::Color::blueColor());
    EXPECT_EQ(success->circleLayer()->strokeColor(), platform::Color::blueColor());
    EXPECT_EQ(success->checkmarkLayer()->strokeColor(), platform::Color::blueColor());
    EXPECT_EQ(success->overlayLayer()->backgroundColor(), platform::Color::whiteColor());

    int completions = 0;
    success->showAnimatedFromView(host, [&completions] { ++completions; });
    EXPECT_EQ(success->superview(), host);
    // Created without a frame, the view takes its size from the host when shown, so the host has
    // to be laid out first.
    EXPECT_EQ(success->frame(), host->bounds());
    const auto& strokes = success->checkmarkLayer()->recordedAnimations();
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes[0].first, "checkmarkAnimation");
    EXPECT_EQ(strokes[0].second.keyPath, "strokeEnd");
    EXPECT_EQ(strokes[0].second.duration, 0.5);
    EXPECT_EQ(strokes[0].second.timingFunction,
              platform::MediaTimingFunction::withControlPoints(0.25, 0.1, 0.25, 1.0));
    EXPECT_EQ(success->overlayLayer()->recordedAnimations().at(0).second.toValue, 0.9);
    EXPECT_EQ(success->circleLayer()->recordedAnimations().at(0).second.keyPath, "opacity");
    // The completion does not run inside the show call; it waits for the main queue.
    EXPECT_EQ(completions, 0);
    presentationtest::drainMainQueue();
    EXPECT_EQ(completions, 1);
    // The animation's end value is also the layer's lasting opacity, so the overlay does not jump
    // back when the animation is over.
    EXPECT_EQ(success->overlayLayer()->opacity(), 0.9);

    // A stop reported as unfinished calls back too, and the callback is kept after its first run.
    // A caller's block must therefore cope with being run more than once.
    success->animationDidStop(false);
    EXPECT_EQ(completions, 2);
    // The view does not take itself off the host when it is done; removing it is left to the
    // caller.
    EXPECT_EQ(success->superview(), host);
}
