/*
 * Exercises the navigation container of the login flow: its bottom toolbar and page dots, the
 * route of a forward tap, its response to the keyboard and the transitions it picks between pages.
 * Small page classes note the taps or transition looks they receive, or place a logo in one of two
 * spots, and the fixture shows them in a window. Animated moves apply their end values at once and
 * complete when the main queue is drained. Tests therefore read the state in the middle of a
 * transition before draining and the settled state after it.
 */
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginAnimatedTransitioning.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationController.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationControllerDelegate.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginPushTransition.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVSignUpAnimatedTransitioning.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVSignUpPushTransition.h"
#include "Classes/Presentation/CommonViews/PageControl/QVPageControl.h"
#include "Classes/Presentation/CommonViews/ProgressView/QVProgressView.h"
#include "Classes/Presentation/Modules/LoginEmail/View/QVLoginEmailViewController.h"
#include "Classes/Presentation/Modules/LoginPassword/View/QVLoginPasswordViewController.h"
#include "Classes/Presentation/Modules/SignUp/View/QVSignUpViewController.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/UI/AnimationRecorder.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/SnapshotView.h"
#include "Platform/UI/TextField.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/TransitionContext.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"

#include <gmock/gmock.h>

namespace {

using presentationtest::drainMainQueue;
using presentationtest::NavigationWindow;
using testing::ElementsAre;

// A wizard page that counts the forward taps it hears.
class LoginContainerStepPage : public platform::ViewController,
                               public QVLoginNavigationControllerDelegate {
public:
    void loginNavigationControllerDidRequestNextStep(QVLoginNavigationController&) override {
        ++nextSteps;
    }
    int nextSteps = 0;
};

// A login page that notes the transition looks it is given.
class LoginContainerLoginPage : public platform::ViewController,
                                public QVLoginAnimatedTransitioning {
public:
    void setupInitialTransitionState() override { looks.push_back("initial"); }
    void setupFinalTransitionState() override { looks.push_back("final"); }
    // Kept in call order, because the tests compare the whole sequence and not just the last look.
    std::vector<std::string> looks;
};

// A sign-up page with its logo in its own view, as the e-mail page has it, or as the navigation
// item's title view, as the wizard's pages have it.
class LoginContainerSignUpPage : public platform::ViewController,
                                 public QVSignUpAnimatedTransitioning {
public:
    explicit LoginContainerSignUpPage(bool logoInBar) : logoInBar_(logoInBar) {}

    // The title and logo are created here, so both accessors return null until the page's view has
    // been loaded.
    void viewDidLoad() override {
        platform::ViewController::viewDidLoad();
        title_ = std::make_shared<platform::Label>(platform::Rect{16, 200, 343, 30});
        view()->addSubview(title_);
        if (logoInBar_) {
            // A title view is not part of the page's own view. It gets a superview only when the
            // navigation bar shows it, and the sign-up transition has to cope with both states.
            logo_ = std::make_shared<platform::ImageView>(platform::Rect{0, 0, 43, 40});
            navigationItem()->setTitleView(logo_);
        } else {
            // Both the size and the place differ from the bar's 43 by 40 logo, so a move between
            // the two kinds of page has to resize the logo as well as shift it.
            logo_ = std::make_shared<platform::ImageView>(platform::Rect{147, 60, 80, 80});
            view()->addSubview(logo_);
        }
    }
    const std::shared_ptr<platform::ImageView>& logoImageView() const override { return logo_; }
    const std::shared_ptr<platform::Label>& titleLabel() const override { return title_; }

private:
    bool logoInBar_;
    std::shared_ptr<platform::ImageView> logo_;
    std::shared_ptr<platform::Label> title_;
};

// Collects direct subviews only, in back to front order. Tests rely on that order and index the
// result: the title comes first, then the logo if there is one, then the bar.
std::vector<std::shared_ptr<platform::SnapshotView>> snapshotsIn(const platform::View& view) {
    std::vector<std::shared_ptr<platform::SnapshotView>> snapshots;
    for (const auto& subview : view.subviews()) {
        if (auto snapshot = std::dynamic_pointer_cast<platform::SnapshotView>(subview))
            snapshots.push_back(snapshot);
    }
    return snapshots;
}

// Counts plain animations of the sign-up duration; keyframe animations are left out by the kind
// check. The fade of a logo that changed place lasts equally long and is counted as well, so such
// a push gives 2 and a push without a logo flight gives 1.
size_t signUpSlides() {
    size_t count = 0;
    for (const auto& record : platform::AnimationRecorder::shared().records()) {
        if (record.kind == platform::AnimationRecord::Kind::Animation &&
            record.duration == QVSignUpPushTransition::kDuration)
            ++count;
    }
    return count;
}

class LoginNavigationControllerTest : public testing::Test {
protected:
    LoginNavigationControllerTest() { platform::AnimationRecorder::shared().clear(); }
    // The keyboard driver is shared, so a keyboard left up would shift the toolbar in the next
    // test. Draining here lets pending completions run while the container and window still exist,
    // as members are destroyed after this body.
    ~LoginNavigationControllerTest() override {
        platform::KeyboardDriver::shared().hide();
        drainMainQueue();
    }

    // Puts the root page into the current container, so a test that wants a fresh container must
    // replace it before calling this.
    void show(const std::shared_ptr<platform::ViewController>& root) {
        window = std::make_unique<NavigationWindow>(root, container);
    }
    std::string forwardTitle() const { return container->forwardButton()->titleLabel()->text(); }

    std::shared_ptr<QVLoginNavigationController> container =
        std::make_shared<QVLoginNavigationController>();
    // Declared after the container and therefore destroyed before it.
    std::unique_ptr<NavigationWindow> window;
};

TEST_F(LoginNavigationControllerTest, ItStartsWithTheToolbarShownAndNoDots) {
    show(std::make_shared<LoginContainerStepPage>());
    EXPECT_TRUE(container->shouldShowNavigationToolbar());
    EXPECT_EQ(container->toolbarContainerView()->alpha(), 1);
    EXPECT_EQ(container->pageControl()->numberOfPages(), 0);
    EXPECT_EQ(forwardTitle(), "NEXT");
    EXPECT_EQ(container->backButton()->titleLabel()->text(), "BACK");
    // The toolbar sits at the bottom of the 667-point window: 667 - 48 = 619.
    EXPECT_EQ(container->toolbarContainerView()->frame(), (platform::Rect{0, 619, 375, 48}));
    EXPECT_EQ(container->progressView()->alpha(), 0);
    EXPECT_TRUE(container->loaderView()->isHidden());
    EXPECT_EQ(container->navigationBar()->subviews().front()->alpha(), 0);
}

TEST_F(LoginNavigationControllerTest, PushesAndPopsMoveTheDotAndTurnNextIntoDone) {
    struct Case {
        const char* name;
        uint64_t dots;
        uint64_t current;
        uint64_t afterPush;
        const char* titleAfterPush;
        uint64_t afterPop;
    };
    // A push moves one dot forward but not past the last, so with 5 dots index 4 stays 4, and a
    // pop moves one back. The title is DONE only on the last dot. With no dots there is no last
    // one, so the index stays 0 and the title stays NEXT.
    const Case cases[] = {
        {"no dots", 0, 0, 0, "NEXT", 0},
        {"to the last dot", 5, 3, 4, "DONE", 3},
        {"already on the last dot", 5, 4, 4, "DONE", 3},
        {"from the first dot", 5, 0, 1, "NEXT", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The dot count and index live in the container, so each case needs its own.
        container = std::make_shared<QVLoginNavigationController>();
        show(std::make_shared<LoginContainerStepPage>());
        container->setExpectedControllersCount(c.dots);
        container->setCurrentControllerIndex(c.current);
        container->pushViewController(std::make_shared<LoginContainerStepPage>(), false);
        EXPECT_EQ(container->currentControllerIndex(), c.afterPush);
        EXPECT_EQ(forwardTitle(), c.titleAfterPush);
        container->popViewControllerAnimated(false);
        EXPECT_EQ(container->currentControllerIndex(), c.afterPop);
        EXPECT_EQ(forwardTitle(), "NEXT");
        // Takes the window down before the next case replaces the container it shows.
        window.reset();
    }
}

TEST_F(LoginNavigationControllerTest, APopFromTheFirstDotHidesTheToolbar) {
    show(std::make_shared<LoginContainerStepPage>());
    container->setExpectedControllersCount(5);
    container->pushViewController(std::make_shared<LoginContainerStepPage>(), false);
    // The push has moved the index to 1. Setting it back to 0 makes the pop start from the first
    // dot, where there is no earlier dot to go to.
    container->setCurrentControllerIndex(0);
    container->popViewControllerAnimated(false);
    EXPECT_FALSE(container->shouldShowNavigationToolbar());
    EXPECT_EQ(container->toolbarContainerView()->alpha(), 0);
    // The index is unsigned, so stepping back from 0 would wrap to a huge number; it has to stay
    // where it is.
    EXPECT_EQ(container->currentControllerIndex(), 0u);
}

TEST_F(LoginNavigationControllerTest, TheForwardButtonTellsThePageOnTop) {
    auto first = std::make_shared<LoginContainerStepPage>();
    auto second = std::make_shared<LoginContainerStepPage>();
    show(first);
    platform::TouchSynthesizer touches;
    // The tap itself succeeds. The root page hears nothing because it has not been made the
    // listener at this point.
    ASSERT_TRUE(touches.tapView(container->forwardButton()));
    EXPECT_EQ(first->nextSteps, 0) << "the first page hears taps only once a pop returns to it";

    // The push makes the new page the listener immediately, so the next tap reaches it and not the
    // page below.
    container->pushViewController(second, false);
    ASSERT_TRUE(touches.tapView(container->forwardButton()));
    EXPECT_EQ(second->nextSteps, 1);

    container->popViewControllerAnimated(false);
    // Back on the first dot the toolbar hides; the page shows it again as it comes on screen.
    container->setShouldShowNavigationToolbar(true);
    ASSERT_TRUE(touches.tapView(container->forwardButton()));
    EXPECT_EQ(first->nextSteps, 1);
    // Still 1: once popped, the second page is no longer told about taps.
    EXPECT_EQ(second->nextSteps, 1);

    // A page that does not listen, and a page that is gone, hear nothing and break nothing.
    container->pushViewController(std::make_shared<platform::ViewController>(), false);
    EXPECT_TRUE(touches.tapView(container->forwardButton()));
    // Pushing a page that is not a delegate clears the listener. If the old one were kept, a page
    // that is no longer on top would react to the button.
    EXPECT_FALSE(container->navigationDelegate());
}

TEST_F(LoginNavigationControllerTest, TheToolbarFollowsTheKeyboard) {
    auto page = std::make_shared<LoginContainerStepPage>();
    show(page);
    auto field = std::make_shared<platform::TextField>(platform::Rect{0, 100, 200, 44});
    // The field has to be in the window's view tree before it can become first responder and bring
    // up the keyboard.
    page->view()->addSubview(field);

    container->setShouldShowNavigationToolbar(false);
    field->becomeFirstResponder();
    // The inset is recorded even while the toolbar is hidden, which is why a later layout can
    // place it correctly.
    EXPECT_EQ(container->bottomToolbarInset(), platform::KeyboardDriver::kDefaultHeight);
    EXPECT_EQ(container->toolbarContainerView()->frame().origin.y, 619)
        << "a hidden toolbar stays until the next layout";
    container->view()->setNeedsLayout();
    container->view()->layoutIfNeeded();
    // Window height less toolbar and keyboard: 667 - 48 - 216 = 403.
    EXPECT_EQ(container->toolbarContainerView()->frame().origin.y, 667 - 48 - 216);

    field->resignFirstResponder();
    EXPECT_EQ(container->bottomToolbarInset(), 0);
    // Going back down needs no forced layout, although the toolbar is still hidden.
    EXPECT_EQ(container->toolbarContainerView()->frame().origin.y, 619);

    container->setShouldShowNavigationToolbar(true);
    field->becomeFirstResponder();
    // A visible toolbar moves along with the keyboard at once, unlike the hidden one above.
    EXPECT_EQ(container->toolbarContainerView()->frame().origin.y, 667 - 48 - 216);
}

TEST_F(LoginNavigationControllerTest, LoadingTakesTheForwardButtonsPlaceAndGivesTheBackButtonBack) {
    show(std::make_shared<LoginContainerStepPage>());
    // The buttons are hidden first, so the back button's alpha of 1 after loading shows that
    // hideToolbarLoading() brings it back.
    container->setShouldShowNavigationButtons(false);
    container->showToolbarLoading();
    EXPECT_TRUE(container->forwardButton()->isHidden());
    EXPECT_FALSE(container->loaderView()->isHidden());
    EXPECT_TRUE(container->loaderView()->isAnimating());
    // The loader is centred on the hidden forward button, so the toolbar's layout does not change
    // while loading.
    EXPECT_EQ(container->loaderView()->center(), container->forwardButton()->center());
    container->hideToolbarLoading();
    EXPECT_FALSE(container->forwardButton()->isHidden());
    EXPECT_EQ(container->backButton()->alpha(), 1);
    EXPECT_TRUE(container->loaderView()->isHidden());
    EXPECT_FALSE(container->loaderView()->isAnimating());

    // Progress also controls visibility: a value such as 0.4 shows the bar and 0 hides it again,
    // with no separate call.
    container->setToolbarProgress(0.4);
    EXPECT_EQ(container->progressView()->alpha(), 1);
    EXPECT_EQ(container->progressView()->progress(), 0.4);
    container->setToolbarProgress(0);
    EXPECT_EQ(container->progressView()->alpha(), 0);
    container->setShouldShowNavigationToolbarShadow(true);
    EXPECT_EQ(container->toolbarContainerView()->layer()->shadowOpacity(), 0.5);
}

TEST_F(LoginNavigationControllerTest, TwoLoginPagesMoveWithTheLoginTransition) {
    auto email = std::make_shared<LoginContainerLoginPage>();
    auto password = std::make_shared<LoginContainerLoginPage>();
    show(email);
    // Both pages must take part in the login transition. With a step page as the target the
    // container returns no animator, which leaves the move to the standard transition.
    EXPECT_FALSE(
        container
            ->navigationControllerAnimationControllerForOperationFromViewControllerToViewController(
                container, platform::NavigationControllerOperation::Push, email,
                std::make_shared<LoginContainerStepPage>()));

    platform::AnimationRecorder::shared().clear();
    container->pushViewController(password, true);
    drainMainQueue();
    EXPECT_EQ(container->topViewController(), password);
    // The arriving page is first put into its starting look and then animated to the final one.
    EXPECT_THAT(password->looks, ElementsAre("initial", "final"));
    // The leaving page passes through its initial look but ends in the final one, so it is ready
    // to be shown when a pop returns to it.
    EXPECT_THAT(email->looks, ElementsAre("final", "initial", "final"));
    EXPECT_EQ(container->navigationBar()->frame().origin.x, 0);
    EXPECT_EQ(password->view()->alpha(), 1);
    // Ends up as the last keyframe record, if there is one; the assertion below guards the reads
    // that follow.
    const platform::AnimationRecord* keyframes = nullptr;
    for (const auto& record : platform::AnimationRecorder::shared().records()) {
        if (record.kind == platform::AnimationRecord::Kind::Keyframes) keyframes = &record;
    }
    ASSERT_TRUE(keyframes);
    EXPECT_EQ(keyframes->duration, QVLoginPushTransition::kDuration);
    EXPECT_EQ(keyframes->keyframes.size(), 3u);

    container->popViewControllerAnimated(true);
    drainMainQueue();
    EXPECT_EQ(container->topViewController(), email);
    EXPECT_EQ(email->looks.back(), "final");
}

// Runs every pairing through the container's choice of animator. The e-mail page takes part in
// both custom transitions, so its partner decides: with the password page it is login, with the
// name step it is sign-up. The password page and the name step share no transition, so that move
// falls back to the standard one, as does any move to or from a plain page.
TEST_F(LoginNavigationControllerTest, TheContainerChoosesTheLoginThenTheSignUpTransition) {
    using Operation = platform::NavigationControllerOperation;
    auto email = [] { return std::make_shared<QVLoginEmailViewController>(); };
    auto password = [] { return std::make_shared<QVLoginPasswordViewController>(); };
    auto nameStep = [] { return std::make_shared<QVSignUpViewController>(); };
    auto plain = [] { return std::make_shared<platform::ViewController>(); };
    using Make = std::function<std::shared_ptr<platform::ViewController>()>;
    struct Case {
        const char* name;
        // Factories rather than pages, so each case gets new controllers, and a case that names
        // the same factory twice still moves between two separate pages.
        Make from;
        Make to;
        Operation operation;
        const char* expected;
    };
    const Case cases[] = {
        {"e-mail to password", email, password, Operation::Push, "login"},
        {"password back to e-mail", password, email, Operation::Pop, "login"},
        {"e-mail to the name step", email, nameStep, Operation::Push, "sign-up push"},
        {"the name step back to e-mail", nameStep, email, Operation::Pop, "sign-up pop"},
        {"between wizard pages", nameStep, nameStep, Operation::Push, "sign-up push"},
        {"password to the name step", password, nameStep, Operation::Push, "standard"},
        {"to a page of neither kind", nameStep, plain, Operation::Push, "standard"},
        {"back from a page of neither kind", plain, nameStep, Operation::Pop, "standard"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto animator =
            container
                ->navigationControllerAnimationControllerForOperationFromViewControllerToViewController(
                    container, c.operation, c.from(), c.to());
        // Remains "standard" when the container returns null, because a cast of a null pointer is
        // null too.
        std::string chosen = "standard";
        if (std::dynamic_pointer_cast<QVLoginPushTransition>(animator)) chosen = "login";
        if (auto signUp = std::dynamic_pointer_cast<QVSignUpPushTransition>(animator)) {
            // One class serves both directions, so the operation stored in it has to be checked to
            // tell a push from a pop.
            chosen = signUp->operation == Operation::Push ? "sign-up push" : "sign-up pop";
            // The duration is asked for without a context, so it must not depend on one.
            EXPECT_EQ(signUp->transitionDuration(nullptr), QVSignUpPushTransition::kDuration);
        }
        EXPECT_EQ(chosen, c.expected);
    }
}

TEST_F(LoginNavigationControllerTest, ALogoThatChangesPlaceFliesToTheNextPageAndFadesThere) {
    auto email = std::make_shared<LoginContainerSignUpPage>(false);
    auto nameStep = std::make_shared<LoginContainerSignUpPage>(true);
    show(email);
    auto bar = container->navigationBar();
    // The view that holds the page also hosts the transition, so the snapshots are looked for
    // here.
    auto area = email->view()->superview();
    ASSERT_TRUE(area);
    const double width = area->bounds().size.width;

    platform::AnimationRecorder::shared().clear();
    container->pushViewController(nameStep, true);
    // The slide has been applied; its completion comes on the next turn.
    EXPECT_EQ(nameStep->view()->frame(), area->bounds());
    // The old page leaves to the left by a full width, for example from x 0 to -375.
    EXPECT_EQ(email->view()->frame().origin.x, -width);
    // The real title and both logos are hidden while snapshots move in their place; otherwise the
    // logo would be seen twice.
    EXPECT_TRUE(email->titleLabel()->isHidden());
    EXPECT_TRUE(email->logoImageView()->isHidden());
    EXPECT_TRUE(nameStep->logoImageView()->isHidden());
    EXPECT_EQ(nameStep->titleLabel()->alpha(), 1);
    EXPECT_EQ(bar->alpha(), 1);
    auto snapshots = snapshotsIn(*area);
    ASSERT_EQ(snapshots.size(), 3u) << "the title, the logo and the bar";
    EXPECT_EQ(snapshots[0]->alpha(), 0) << "the old title faded";
    auto logo = snapshots[1];
    EXPECT_EQ(logo->alpha(), 1);
    auto target = nameStep->logoImageView();
    ASSERT_TRUE(target->superview()) << "the bar shows the name step's title view";
    // The target lies in the navigation bar, so its bounds are converted before comparing. The new
    // page fills the area, so coordinates in its view can be compared with the snapshot's frame in
    // the area.
    EXPECT_EQ(logo->frame(), target->convertRectToView(target->bounds(), nameStep->view()));
    EXPECT_EQ(snapshots[2]->frame(), bar->frame());
    // The old bar's picture has faded out over the real bar, whose alpha is 1, which makes the
    // change a cross-fade.
    EXPECT_EQ(snapshots[2]->alpha(), 0);

    // A single drain covers both steps: the end of the slide and the logo fade that follows it.
    drainMainQueue();
    EXPECT_EQ(container->topViewController(), nameStep);
    EXPECT_FALSE(email->view()->superview());
    // The old page's views must be shown again even though the page is off screen, or a pop would
    // return to a page without title and logo.
    EXPECT_FALSE(email->titleLabel()->isHidden());
    EXPECT_FALSE(email->logoImageView()->isHidden());
    EXPECT_FALSE(nameStep->logoImageView()->isHidden());
    EXPECT_TRUE(snapshotsIn(*area).empty()) << "the faded logo picture is gone too";
    EXPECT_EQ(signUpSlides(), 2u) << "the slide, then the logo's fade";
}

TEST_F(LoginNavigationControllerTest, PagesSharingTheBarLogoSlideAndCrossFadeTheBar) {
    auto first = std::make_shared<LoginContainerSignUpPage>(true);
    auto second = std::make_shared<LoginContainerSignUpPage>(true);
    show(first);
    auto area = first->view()->superview();
    ASSERT_TRUE(area);
    const double width = area->bounds().size.width;

    platform::AnimationRecorder::shared().clear();
    container->pushViewController(second, true);
    EXPECT_EQ(snapshotsIn(*area).size(), 2u) << "the title and the bar, no logo";
    // The logo sits at the same place in the bar on both pages, so nothing has to fly and neither
    // real logo is hidden.
    EXPECT_FALSE(first->logoImageView()->isHidden());
    EXPECT_FALSE(second->logoImageView()->isHidden());
    drainMainQueue();
    EXPECT_EQ(container->topViewController(), second);
    // Just the slide: with no logo snapshot there is no fade to follow.
    EXPECT_EQ(signUpSlides(), 1u);

    // The way back mirrors the push: the top page leaves to the right and the earlier one returns
    // to the full area.
    container->popViewControllerAnimated(true);
    EXPECT_EQ(second->view()->frame().origin.x, width) << "the page leaves to the right";
    EXPECT_EQ(first->view()->frame(), area->bounds());
    drainMainQueue();
    EXPECT_EQ(container->topViewController(), first);
    EXPECT_FALSE(second->view()->superview());
    // This title was hidden and replaced by a fading snapshot during the push, so the pop has to
    // leave it visible and opaque.
    EXPECT_FALSE(first->titleLabel()->isHidden());
    EXPECT_EQ(first->titleLabel()->alpha(), 1);
    EXPECT_TRUE(snapshotsIn(*area).empty());
    EXPECT_EQ(container->navigationBar()->alpha(), 1);
}

TEST_F(LoginNavigationControllerTest, ALogoWhosePlaceIsNotOnScreenYetFliesToTheBarsCentre) {
    auto email = std::make_shared<LoginContainerSignUpPage>(false);
    auto nameStep = std::make_shared<LoginContainerSignUpPage>(true);
    show(email);
    // The area is built by hand and no push takes place, so the navigation bar never shows the
    // name step's title view and its logo has no frame to fly to.
    auto area = std::make_shared<platform::View>(platform::Rect{0, 0, 375, 667});
    bool completed = false;
    auto context = std::make_shared<platform::TransitionContext>(
        area, email, nameStep, area->bounds(), true, [&](bool done) { completed = done; });
    // The transition object is a temporary that is gone at the end of this statement, while its
    // animations complete during the later drain. Its completions must therefore not rely on the
    // object still being alive.
    QVSignUpPushTransition().animateTransition(context);
    ASSERT_FALSE(nameStep->logoImageView()->superview());
    auto snapshots = snapshotsIn(*area);
    ASSERT_EQ(snapshots.size(), 3u);
    // Without a place to convert from, the snapshot still takes the target logo's size, 43 by 40,
    // and is centred on the picture of the bar.
    EXPECT_EQ(snapshots[1]->bounds().size, nameStep->logoImageView()->bounds().size);
    EXPECT_EQ(snapshots[1]->center(), snapshots[2]->center());
    drainMainQueue();
    EXPECT_TRUE(completed);
    EXPECT_TRUE(snapshotsIn(*area).empty());
}

TEST_F(LoginNavigationControllerTest, TheSignUpTransitionLandsPagesOfAnotherKindWithoutAnimating) {
    auto area = std::make_shared<platform::View>(platform::Rect{0, 0, 375, 667});
    auto from = std::make_shared<platform::ViewController>();
    auto to = std::make_shared<platform::ViewController>();
    // A list rather than a flag, so that a second completion call would be noticed as well as a
    // missing one.
    std::vector<bool> completions;
    auto context = std::make_shared<platform::TransitionContext>(
        area, from, to, area->bounds(), true, [&](bool done) { completions.push_back(done); });
    platform::AnimationRecorder::shared().clear();
    QVSignUpPushTransition().animateTransition(context);
    // The transition completes within the call, without a drain. Plain pages have no logo or title
    // to animate, but the context still has to be completed, or the navigation would never finish.
    EXPECT_THAT(completions, ElementsAre(true));
    EXPECT_EQ(to->view()->superview(), area);
    // Even without animation the new page has to be added to the area and given its final frame.
    EXPECT_EQ(to->view()->frame(), area->bounds());
    EXPECT_EQ(signUpSlides(), 0u);
}

} // namespace
