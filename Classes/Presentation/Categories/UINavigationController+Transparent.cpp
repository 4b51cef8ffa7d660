#include "Classes/Presentation/Categories/UINavigationController+Transparent.h"

#include "Platform/UI/Color.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationController.h"

namespace TransparentNavigation {

void makeNavigationBarTransparent(
    const std::shared_ptr<platform::NavigationController>& navigation) {
    auto bar = navigation->navigationBar();
    // One clear pixel: no bar background and no hairline under the bar. A picture without pixels
    // would be drawn as one still loading.
    const platform::Image empty = *platform::Image::withPixels(1, 1, {0, 0, 0, 0});
    bar->setBackgroundImageForBarMetrics(empty, platform::BarMetrics::Default);
    bar->setShadowImage(empty);
    bar->setTranslucent(true);
    bar->setBackgroundColor(platform::Color::clearColor());
    navigation->view()->setBackgroundColor(platform::Color::clearColor());
}

} // namespace TransparentNavigation
