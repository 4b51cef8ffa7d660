#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginAnimatedTransitioning.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationController.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationControllerDelegate.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginPushTransition.h"
#include "Classes/Presentation/CommonViews/PageControl/QVPageControl.h"
#include "Classes/Presentation/CommonViews/ProgressView/QVProgressView.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/UI/AnimationRecorder.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/TextField.h"
#include "Platform/UI/TouchSynthesizer.h"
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
    std::vector<std::string> looks;
};

class LoginNavigationControllerTest : public testing::Test {
protected:
    LoginNavigationControllerTest() { platform::AnimationRecorder::shared().clear(); }
    ~LoginNavigationControllerTest() override {
        platform::KeyboardDriver::shared().hide();
        drainMainQueue();
    }

    void show(const std::shared_ptr<platform::ViewController>& root) {
        window = std::make_unique<NavigationWindow>(root, container);
    }
    std::string forwardTitle() const { return container->forwardButton()->titleLabel()->text(); }

    std::shared_ptr<QVLoginNavigationController> container =
        std::make_shared<QVLoginNavigationController>();
    std::unique_ptr<NavigationWindow> window;
};

TEST_F(LoginNavigationControllerTest, ItStartsWithTheToolbarShownAndNoDots) {
    show(std::make_shared<LoginContainerStepPage>());
    EXPECT_TRUE(container->shouldShowNavigationToolbar());
    EXPECT_EQ(container->toolbarContainerView()->alpha(), 1);
    EXPECT_EQ(container->pageControl()->numberOfPages(), 0);
    EXPECT_EQ(forwardTitle(), "NEXT");
    EXPECT_EQ(container->backButton()->titleLabel()->text(), "BACK");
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
    const Case cases[] = {
        {"no dots", 0, 0, 0, "NEXT", 0},
        {"to the last dot", 5, 3, 4, "DONE", 3},
        {"already on the last dot", 5, 4, 4, "DONE", 3},
        {"from the first dot", 5, 0, 1, "NEXT", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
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
        window.reset();
    }
}

TEST_F(LoginNavigationControllerTest, APopFromTheFirstDotHidesTheToolbar) {
    show(std::make_shared<LoginContainerStepPage>());
    container->setExpectedControllersCount(5);
    container->pushViewController(std::make_shared<LoginContainerStepPage>(), false);
    container->setCurrentControllerIndex(0);
    container->popViewControllerAnimated(false);
    EXPECT_FALSE(container->shouldShowNavigationToolbar());
    EXPECT_EQ(container->toolbarContainerView()->alpha(), 0);
    EXPECT_EQ(container->currentControllerIndex(), 0u);
}

TEST_F(LoginNavigationControllerTest, TheForwardButtonTellsThePageOnTop) {
    auto first = std::make_shared<LoginContainerStepPage>();
    auto second = std::make_shared<LoginContainerStepPage>();
    show(first);
    platform::TouchSynthesizer touches;
    ASSERT_TRUE(touches.tapView(container->forwardButton()));
    EXPECT_EQ(first->nextSteps, 0) << "the first page hears taps only once a pop returns to it";

    container->pushViewController(second, false);
    ASSERT_TRUE(touches.tapView(container->forwardButton()));
    EXPECT_EQ(second->nextSteps, 1);

    container->popViewControllerAnimated(false);
    // Back on the first dot the toolbar hides; the page shows it again as it comes on screen.
    container->setShouldShowNavigationToolbar(true);
    ASSERT_TRUE(touches.tapView(container->forwardButton()));
    EXPECT_EQ(first->nextSteps, 1);
    EXPECT_EQ(second->nextSteps, 1);

    // A page that does not listen, and a page that is gone, hear nothing and break nothing.
    container->pushViewController(std::make_shared<platform::ViewController>(), false);
    EXPECT_TRUE(touches.tapView(container->forwardButton()));
    EXPECT_FALSE(container->navigationDelegate());
}

TEST_F(LoginNavigationControllerTest, TheToolbarFollowsTheKeyboard) {
    auto page = std::make_shared<LoginContainerStepPage>();
    show(page);
    auto field = std::make_shared<platform::TextField>(platform::Rect{0, 100, 200, 44});
    page->view()->addSubview(field);

    container->setShouldShowNavigationToolbar(false);
    field->becomeFirstResponder();
    EXPECT_EQ(container->bottomToolbarInset(), platform::KeyboardDriver::kDefaultHeight);
    EXPECT_EQ(container->toolbarContainerView()->frame().origin.y, 619)
        << "a hidden toolbar stays until the next layout";
    container->view()->setNeedsLayout();
    container->view()->layoutIfNeeded();
    EXPECT_EQ(container->toolbarContainerView()->frame().origin.y, 667 - 48 - 216);

    field->resignFirstResponder();
    EXPECT_EQ(container->bottomToolbarInset(), 0);
    EXPECT_EQ(container->toolbarContainerView()->frame().origin.y, 619);

    container->setShouldShowNavigationToolbar(true);
    field->becomeFirstResponder();
    EXPECT_EQ(container->toolbarContainerView()->frame().origin.y, 667 - 48 - 216);
}

TEST_F(LoginNavigationControllerTest, LoadingTakesTheForwardButtonsPlaceAndGivesTheBackButtonBack) {
    show(std::make_shared<LoginContainerStepPage>());
    container->setShouldShowNavigationButtons(false);
    container->showToolbarLoading();
    EXPECT_TRUE(container->forwardButton()->isHidden());
    EXPECT_FALSE(container->loaderView()->isHidden());
    EXPECT_TRUE(container->loaderView()->isAnimating());
    EXPECT_EQ(container->loaderView()->center(), container->forwardButton()->center());
    container->hideToolbarLoading();
    EXPECT_FALSE(container->forwardButton()->isHidden());
    EXPECT_EQ(container->backButton()->alpha(), 1);
    EXPECT_TRUE(container->loaderView()->isHidden());
    EXPECT_FALSE(container->loaderView()->isAnimating());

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
    EXPECT_FALSE(
        container
            ->navigationControllerAnimationControllerForOperationFromViewControllerToViewController(
                container, platform::NavigationControllerOperation::Push, email,
                std::make_shared<LoginContainerStepPage>()));

    platform::AnimationRecorder::shared().clear();
    container->pushViewController(password, true);
    drainMainQueue();
    EXPECT_EQ(container->topViewController(), password);
    EXPECT_THAT(password->looks, ElementsAre("initial", "final"));
    EXPECT_THAT(email->looks, ElementsAre("final", "initial", "final"));
    EXPECT_EQ(container->navigationBar()->frame().origin.x, 0);
    EXPECT_EQ(password->view()->alpha(), 1);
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

} // namespace
