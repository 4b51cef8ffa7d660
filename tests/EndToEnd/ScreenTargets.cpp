#include "tests/EndToEnd/ScreenTargets.h"

#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TextField.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/WindowStack.h"

#include <functional>
#include <memory>
#include <ranges>

namespace endtoend {

namespace {

using Test = std::function<bool(const platform::View&)>;

std::shared_ptr<platform::View> frontMost(const std::shared_ptr<platform::View>& view,
                                          const Test& test) {
    if (view->isHidden() || view->alpha() <= 0) return nullptr;
    for (const auto& subview : std::views::reverse(view->subviews())) {
        if (auto found = frontMost(subview, test)) return found;
    }
    return test(*view) ? view : nullptr;
}

std::optional<platform::Point> centreOfFrontMost(const Test& test) {
    for (const auto& window : std::views::reverse(platform::WindowStack::shared().windows())) {
        if (auto view = frontMost(window, test)) {
            const auto centre = view->convertPointToView(view->bounds().center(), nullptr);
            const auto origin = window->frame().origin;
            return platform::Point{origin.x + centre.x, origin.y + centre.y};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<platform::Point> ScreenTargets::centreOfViewShowing(const std::string& text) {
    return centreOfFrontMost([&text](const platform::View& view) {
        if (auto label = dynamic_cast<const platform::Label*>(&view)) return label->text() == text;
        if (auto button = dynamic_cast<const platform::Button*>(&view))
            return button->currentTitle() == text;
        if (auto field = dynamic_cast<const platform::TextField*>(&view))
            return field->text() == text || (field->text().empty() && field->placeholder() == text);
        return false;
    });
}

std::optional<platform::Point> ScreenTargets::centreOfTextField() {
    return centreOfFrontMost([](const platform::View& view) {
        return dynamic_cast<const platform::TextField*>(&view) != nullptr;
    });
}

} // namespace endtoend
