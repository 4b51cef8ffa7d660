#include "tests/EndToEnd/ScreenTargets.h"

#include "Platform/UI/Button.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TabBarButton.h"
#include "Platform/UI/TabBarItem.h"
#include "Platform/UI/TextField.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/WindowStack.h"

#include <functional>
#include <memory>
#include <ranges>

namespace endtoend {

namespace {

using Test = std::function<bool(const platform::View&)>;

platform::Rect inWindow(const platform::View& view) {
    return view.convertRectToView(view.bounds(), nullptr);
}

// The view a finger at the point (in window coordinates) would land on, found as the window's hit
// test finds it but without calling the views' own: a popover takes any hit test for a touch.
// Below this a view takes no touches, as in the platform's own hit test.
constexpr double kMinimumHitAlpha = 0.01;

std::shared_ptr<platform::View> viewAt(const std::shared_ptr<platform::View>& view,
                                       platform::Point point) {
    if (view->isHidden() || !view->isUserInteractionEnabled() || view->alpha() < kMinimumHitAlpha)
        return nullptr;
    if (!view->pointInside(view->convertPointFromView(point, nullptr))) return nullptr;
    for (const auto& subview : std::views::reverse(view->subviews()))
        if (auto hit = viewAt(subview, point)) return hit;
    return view;
}

// Whether a member sees the view: wholly inside what its clipping ancestors show, and not covered
// where a finger would land on it (a cell scrolled under the tab bar is neither).
bool inSight(platform::View& view, const platform::Rect& visible,
             const std::shared_ptr<platform::Window>& window, bool evenIfCovered) {
    const auto frame = inWindow(view);
    if (!visible.contains(frame)) return false;
    if (evenIfCovered) return true;
    const auto hit = viewAt(window, frame.center());
    return hit && (hit.get() == &view || view.isDescendantOfView(hit.get()) ||
                   hit->isDescendantOfView(&view));
}

std::shared_ptr<platform::View> frontMost(const std::shared_ptr<platform::View>& view,
                                          platform::Rect visible,
                                          const std::shared_ptr<platform::Window>& window,
                                          const Test& test, bool evenIfCovered) {
    if (view->isHidden() || view->alpha() <= 0) return nullptr;
    if (view->clipsToBounds()) visible = visible.intersection(inWindow(*view));
    if (visible.isEmpty()) return nullptr;
    for (const auto& subview : std::views::reverse(view->subviews())) {
        if (auto found = frontMost(subview, visible, window, test, evenIfCovered)) return found;
    }
    return test(*view) && inSight(*view, visible, window, evenIfCovered) ? view : nullptr;
}

std::optional<platform::Rect> frameOfFrontMost(const Test& test, bool evenIfCovered = false) {
    for (const auto& window : std::views::reverse(platform::WindowStack::shared().windows())) {
        if (auto view = frontMost(window, window->bounds(), window, test, evenIfCovered)) {
            const auto frame = inWindow(*view);
            const auto origin = window->frame().origin;
            return platform::Rect{origin.x + frame.minX(), origin.y + frame.minY(), frame.width(),
                                  frame.height()};
        }
    }
    return std::nullopt;
}

std::optional<platform::Point> centreOfFrontMost(const Test& test) {
    const auto frame = frameOfFrontMost(test);
    if (!frame) return std::nullopt;
    return frame->center();
}

bool named(const std::optional<platform::Image>& image, const std::string& name) {
    return image && image->name() == name;
}

// An image view, or a tab of the tab bar, that shows the named image.
Test showsImage(const std::string& name) {
    return [name](const platform::View& view) {
        if (auto imageView = dynamic_cast<const platform::ImageView*>(&view))
            return named(imageView->currentImage(), name);
        if (auto tab = dynamic_cast<const platform::TabBarButton*>(&view)) {
            const auto item = tab->item();
            return item && named(tab->isSelected() ? item->selectedImage() : item->image(), name);
        }
        return false;
    };
}

} // namespace

std::optional<platform::Point> ScreenTargets::centreOfViewShowing(const std::string& text) {
    return centreOfFrontMost([&text](const platform::View& view) {
        if (auto label = dynamic_cast<const platform::Label*>(&view)) return label->text() == text;
        if (auto button = dynamic_cast<const platform::Button*>(&view))
            return button->currentTitle() == text;
        if (auto field = dynamic_cast<const platform::TextField*>(&view))
            return field->text() == text || (field->text().empty() && field->placeholder() == text);
        if (auto tab = dynamic_cast<const platform::TabBarButton*>(&view)) {
            const auto item = tab->item();
            return item && item->title() == text;
        }
        return false;
    });
}

std::optional<platform::Point> ScreenTargets::centreOfTextField() {
    return centreOfFrontMost([](const platform::View& view) {
        return dynamic_cast<const platform::TextField*>(&view) != nullptr;
    });
}

std::optional<platform::Rect> ScreenTargets::frameOfViewShowingImage(const std::string& name) {
    return frameOfFrontMost(showsImage(name));
}

std::optional<platform::Rect>
ScreenTargets::frameOfViewShowingImageEvenIfCovered(const std::string& name) {
    return frameOfFrontMost(showsImage(name), true);
}

} // namespace endtoend
