/*
 * Whitens the page and sets the inherited placeholder's title before showing it, so the text is
 * ready.
 */
#include "Classes/Presentation/Storyboards/QVStandInViewController.h"

#include "Platform/Foundation/LocalizedString.h"

void QVStandInViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    view()->setBackgroundColor(platform::Color::whiteColor());
    placeholderTitle = QVLocalizedString("Coming soon");
    showPlaceholder();
}
