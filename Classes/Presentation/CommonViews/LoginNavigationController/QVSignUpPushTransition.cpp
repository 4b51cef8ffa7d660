/*
 * Animates sign-up pages with snapshots laid over the container, while the real title and logos
 * are hidden or transparent underneath. It first takes the pictures, then places both pages and
 * hides the originals, then animates everything together, and finally removes the pictures and
 * restores the originals. The snapshots must be taken before the originals are hidden, or they
 * would be empty.
 */
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVSignUpPushTransition.h"

#include "Classes/Presentation/CommonViews/LoginNavigationController/QVSignUpAnimatedTransitioning.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TransitionContextKey.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/ViewControllerContextTransitioning.h"

namespace {

// Starts from the view's own bounds, not its frame, so the result is right however deeply the view
// is nested. Bounds of 100 by 40 at the origin give (50, 20) before conversion.
platform::Point boundsCenterInView(const platform::View& view,
                                   const std::shared_ptr<const platform::View>& target) {
    return view.convertPointToView(view.bounds().center(), target);
}

} // namespace

void QVSignUpPushTransition::animateTransition(
    const std::shared_ptr<platform::ViewControllerContextTransitioning>& transitionContext) {
    auto container = transitionContext->containerView();
    auto from = transitionContext->viewControllerForKey(platform::TransitionContextKey::From);
    auto to = transitionContext->viewControllerForKey(platform::TransitionContextKey::To);
    auto fromPage = std::dynamic_pointer_cast<QVSignUpAnimatedTransitioning>(from);
    auto toPage = std::dynamic_pointer_cast<QVSignUpAnimatedTransitioning>(to);
    if (!fromPage || !toPage) {
        // Only pages of the sign-up kind are given this animation; anything else just lands.
        container->addSubview(to->view());
        to->view()->setFrame(container->bounds());
        transitionContext->completeTransition(true);
        return;
    }
    auto navigation = from->navigationController();
    auto bar = navigation ? navigation->navigationBar() : nullptr;
    std::shared_ptr<platform::View> barSnapshot;
    if (bar) {
        // The picture shows the bar as it is on screen now, so it has to be taken before the alpha
        // drops to 0. The real bar then fades back in under it.
        barSnapshot = bar->snapshotViewAfterScreenUpdates(false);
        bar->setAlpha(0);
    }

    auto fromView = from->view();
    auto toView = to->view();
    auto bounds = container->bounds();
    const double width = bounds.size.width;
    const bool push = operation == platform::NavigationControllerOperation::Push;
    fromView->setFrame(bounds);
    container->addSubview(fromView);
    container->addSubview(toView);
    // With a width of 320 a push starts the new page at x = 320 and sends the old one to -320; a
    // pop mirrors both.
    toView->setFrame({push ? width : -width, 0, width, bounds.size.height});
    toView->layoutIfNeeded();

    auto fromTitle = fromPage->titleLabel();
    auto fromLogo = fromPage->logoImageView();
    auto toTitle = toPage->titleLabel();
    auto toLogo = toPage->logoImageView();

    auto titleSnapshot = fromTitle->snapshotViewAfterScreenUpdates(false);
    // The centre is in the old page's coordinates, yet the picture goes into the container. The
    // two match because the page was just made to fill the container.
    titleSnapshot->setCenter(boundsCenterInView(*fromTitle, fromView));
    std::shared_ptr<platform::View> logoSnapshot;
    // A logo that is the navigation item's title view is already part of the bar's picture and
    // cross-fades with it. A logo elsewhere needs a picture of its own to fly.
    if (from->navigationItem()->titleView() != fromLogo) {
        logoSnapshot = fromLogo->snapshotViewAfterScreenUpdates(false);
        logoSnapshot->setCenter(boundsCenterInView(*fromLogo, fromView));
    }
    container->addSubview(titleSnapshot);
    if (logoSnapshot) container->addSubview(logoSnapshot);
    if (barSnapshot) {
        barSnapshot->setFrame(bar->frame());
        container->addSubview(barSnapshot);
    }

    fromTitle->setHidden(true);
    // Both real logos stay hidden during the flight, otherwise the logo would be seen two or three
    // times.
    if (logoSnapshot) {
        fromLogo->setHidden(true);
        toLogo->setHidden(true);
    }
    toTitle->setAlpha(0);

    platform::View::animate(
        transitionDuration(transitionContext),
        [&] {
            fromView->setFrame({push ? -width : width, 0, width, bounds.size.height});
            toView->setFrame(bounds);
            if (logoSnapshot) {
                // A logo with a superview has a place to fly to, converted into the new page's
                // coordinates, which match the container's once the page has landed. One without a
                // superview has no usable position, so the picture takes its size and heads for
                // the middle of the bar.
                if (toLogo->superview()) {
                    logoSnapshot->setFrame(toLogo->convertRectToView(toLogo->bounds(), toView));
                } else {
                    auto logoBounds = logoSnapshot->bounds();
                    logoBounds.size = toLogo->bounds().size;
                    logoSnapshot->setBounds(logoBounds);
                    if (barSnapshot) logoSnapshot->setCenter(barSnapshot->center());
                }
            }
            titleSnapshot->setAlpha(0);
            toTitle->setAlpha(1);
            if (barSnapshot) barSnapshot->setAlpha(0);
            if (bar) bar->setAlpha(1);
        },
        [transitionContext, fromView, toView, titleSnapshot, logoSnapshot, barSnapshot, fromTitle,
         fromLogo, toLogo](bool) {
            if (barSnapshot) barSnapshot->removeFromSuperview();
            titleSnapshot->removeFromSuperview();
            if (logoSnapshot) {
                // Faded out, the picture would only cover the logo it stands above.
                platform::View::animate(
                    kLogoFadeDuration, [logoSnapshot] { logoSnapshot->setAlpha(0); },
                    [logoSnapshot](bool) { logoSnapshot->removeFromSuperview(); });
            }
            // The old page can be shown again on a pop, so its title and logo must not stay
            // hidden. Unhiding logos that were never hidden changes nothing.
            fromTitle->setHidden(false);
            fromLogo->setHidden(false);
            toLogo->setHidden(false);
            toView->setNeedsLayout();
            fromView->removeFromSuperview();
            transitionContext->completeTransition(true);
        });
}
