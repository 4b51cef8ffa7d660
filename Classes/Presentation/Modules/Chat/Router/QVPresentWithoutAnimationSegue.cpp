/*
 * Runs a storyboard segue as a modal presentation by the source controller, with the animation
 * flag off.
 */
#include "Classes/Presentation/Modules/Chat/Router/QVPresentWithoutAnimationSegue.h"

#include "Platform/Navigation/StoryboardSegue.h"
#include "Platform/UI/ViewController.h"

void QVPresentWithoutAnimationSegue::perform(const platform::StoryboardSegue& segue) {
    segue.sourceViewController()->presentViewController(segue.destinationViewController(), false);
}
