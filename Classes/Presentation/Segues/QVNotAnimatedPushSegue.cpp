/*
 * Performs a push with animation off; without a navigation controller or a destination it does
 * nothing.
 */
#include "Classes/Presentation/Segues/QVNotAnimatedPushSegue.h"

#include "Platform/Navigation/StoryboardSegue.h"
#include "Platform/UI/NavigationController.h"

void QVNotAnimatedPushSegue::perform(const platform::StoryboardSegue& segue) {
    auto navigation = segue.sourceViewController()->navigationController();
    if (!navigation || !segue.destinationViewController()) return;
    navigation->pushViewController(segue.destinationViewController(), false);
}
