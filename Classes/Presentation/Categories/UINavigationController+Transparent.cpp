#include "Classes/Presentation/Categories/UINavigationController+Transparent.h"

#include "Platform/UI/Color.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationController.h"

namespace TransparentNavigation {

void makeNavigationBarTransparent(
    const std::shared_ptr<platform::NavigationController>& navigation) {
    auto bar = navigation->navigationBar();
    // An empty picture: no bar background and no hairline under the bar.
    const platform::Image empty = platform::Image::withPixelSize(1, 1);
    bar->setBackgroundImageForBarMetrics(empty, platform::BarMetrics::Default);
    bar->setShadowImage(empty);
    bar->setTranslucent(true);
    bar->setBackgroundColor(platform::Color::clearColor());
    navigation->view()->setBackgroundColor(platform::Color::clearColor());
}

} // namespace TransparentNavigation
