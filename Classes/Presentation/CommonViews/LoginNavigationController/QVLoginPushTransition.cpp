/*
 * Runs a three-part keyframe animation between two pages, in which the old content leaves, the new
 * page appears and its content enters. Pages that implement QVLoginAnimatedTransitioning supply
 * their own start and end states; for others those steps are skipped and the fade still runs. The
 * starting states must be in place before the keyframes begin, and the transition is completed in
 * the final callback.
 */
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginPushTransition.h"

#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginAnimatedTransitioning.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TransitionContextKey.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/ViewControllerContextTransitioning.h"

void QVLoginPushTransition::animateTransition(
    const std::shared_ptr<platform::ViewControllerContextTransitioning>& transitionContext) {
    auto container = transitionContext->containerView();
    auto from = transitionContext->viewControllerForKey(platform::TransitionContextKey::From);
    auto to = transitionContext->viewControllerForKey(platform::TransitionContextKey::To);
    auto navigation = from->navigationController();
    auto bar = navigation ? navigation->navigationBar() : nullptr;
    auto fromPage = std::dynamic_pointer_cast<QVLoginAnimatedTransitioning>(from);
    auto toPage = std::dynamic_pointer_cast<QVLoginAnimatedTransitioning>(to);

    container->addSubview(from->view());
    container->addSubview(to->view());
    // Layout has to settle first, so that the page's initial state is applied to real frames and
    // the layout pass does not become part of the animation.
    to->view()->layoutIfNeeded();
    to->view()->setAlpha(0);
    platform::View::performWithoutAnimation([&] {
        if (toPage) toPage->setupInitialTransitionState();
        // The leaving page plays its states backwards: it starts from the final one, with its
        // content in place, and is animated to the initial one.
        if (fromPage) fromPage->setupFinalTransitionState();
    });

    // Changes x alone and reads the frame afresh each time, so the bar keeps its height and
    // vertical place. Without a navigation bar it does nothing.
    auto moveBar = [bar](double x) {
        if (!bar) return;
        auto frame = bar->frame();
        frame.origin.x = x;
        bar->setFrame(frame);
    };
    platform::View::animateKeyframes(
        transitionDuration(transitionContext), 0, platform::AnimationOptions::None,
        [&] {
            // Start and length are fractions of the whole: with 1.5 seconds each part takes 0.5. A
            // bar 320 wide slides to x = -320 here and returns to 0 in the last part.
            platform::View::addKeyframe(0, 1.0 / 3, [&] {
                if (fromPage) fromPage->setupInitialTransitionState();
                if (bar) moveBar(-bar->bounds().size.width);
            });
            platform::View::addKeyframe(1.0 / 3, 1.0 / 3, [&] { to->view()->setAlpha(1); });
            platform::View::addKeyframe(2.0 / 3, 1.0 / 3, [&] {
                to->view()->setAlpha(1);
                if (toPage) toPage->setupFinalTransitionState();
                moveBar(0);
            });
        },
        [transitionContext, fromPage](bool) {
            transitionContext->completeTransition(true);
            // The old page was left in its initial state, so its content is put back for the next
            // time it is shown.
            if (fromPage) {
                platform::View::performWithoutAnimation(
                    [&] { fromPage->setupFinalTransitionState(); });
            }
        });
}
