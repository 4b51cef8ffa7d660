/*
 * Draws the top item of a stack of navigation items: its title or title view, its bar buttons, and
 * a back button named after the item below. Changes to the stack, and to the top or back item,
 * lead to updateItemViews(), which collects the views wanted now, swaps them against those of the
 * previous pass and lays the bar out. Items and bar refer to each other, so setItems() keeps the
 * links in step with the list. The bar must be owned by a shared pointer before items are set,
 * because sharedView() supplies those links.
 */
#include "Platform/UI/NavigationBar.h"

#include "Platform/UI/BarButton.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/DumpText.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationBarDelegate.h"
#include "Platform/UI/NavigationItem.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double kMargin = 8;
constexpr double kSpacing = 8;
constexpr double kTitleSize = 17;

std::string listOf(const std::vector<std::shared_ptr<BarButtonItem>>& items) {
    std::string text = "[";
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += ", ";
        text += items[i]->describe();
    }
    return text + "]";
}

} // namespace

NavigationBar::NavigationBar()
    : View(Rect{0, 0, 0, kHeight}), backgroundView_(std::make_shared<View>()),
      titleLabel_(std::make_shared<Label>()) {
    // The background is added first, beneath the other views, and takes no touches itself.
    backgroundView_->setUserInteractionEnabled(false);
    addSubview(backgroundView_);
    titleLabel_->setTextAlignment(TextAlignment::Center);
    addSubview(titleLabel_);
    updateTitleLabel();
}

void NavigationBar::setItems(std::vector<std::shared_ptr<NavigationItem>> items, bool) {
    auto self = std::static_pointer_cast<NavigationBar>(sharedView());
    // Old items are released before the new ones are linked, so an item in both lists ends up
    // linked. One that already belongs to another bar keeps that link.
    for (const auto& item : items_) {
        if (item->navigationBar() == self) item->setNavigationBar(nullptr);
    }
    items_ = std::move(items);
    for (const auto& item : items_)
        item->setNavigationBar(self);
    updateItemViews();
}

std::shared_ptr<NavigationItem> NavigationBar::topItem() const {
    return items_.empty() ? nullptr : items_.back();
}

std::shared_ptr<NavigationItem> NavigationBar::backItem() const {
    // The last item is the top one: with A, B and C in the list, C is on top and B is the back
    // item. A single item has nothing to go back to.
    return items_.size() < 2 ? nullptr : items_[items_.size() - 2];
}

void NavigationBar::itemDidChange(const NavigationItem& item) {
    const auto top = topItem();
    const auto back = backItem();
    // Compared by identity. Only these two items affect what is drawn, so changes deeper in the
    // stack need no rebuild.
    if (top.get() == &item || back.get() == &item) updateItemViews();
}

void NavigationBar::setBarTintColor(std::optional<Color> color) {
    barTintColor_ = color;
    backgroundView_->setBackgroundColor(color);
}

void NavigationBar::setTitleTextAttributes(TextAttributes attributes) {
    titleTextAttributes_ = std::move(attributes);
    updateTitleLabel();
}

std::optional<Image> NavigationBar::backgroundImageForBarMetrics(BarMetrics metrics) const {
    // Default has an image of its own; every other metrics value shares the compact one, here and
    // in the setter.
    return metrics == BarMetrics::Default ? backgroundImage_ : compactBackgroundImage_;
}

void NavigationBar::setBackgroundImageForBarMetrics(std::optional<Image> image,
                                                    BarMetrics metrics) {
    (metrics == BarMetrics::Default ? backgroundImage_ : compactBackgroundImage_) =
        std::move(image);
}

std::shared_ptr<BarButton> NavigationBar::backButton() const {
    // The button is kept for reuse once made, even while it is not shown, so its mere existence
    // does not mean it is visible.
    return showsBackButton() ? backButton_ : nullptr;
}

bool NavigationBar::showsBackButton() const {
    const auto top = topItem();
    // Left items on the top item take the back button's place, even when there is something to go
    // back to.
    return top && backItem() && !top->hidesBackButton() && top->leftBarButtonItems().empty();
}

void NavigationBar::backButtonTapped() {
    const auto top = topItem();
    if (!top) return;
    if (auto delegate = delegate_.lock()) {
        // A delegate can refuse the pop, which leaves the stack as it is. With no delegate the
        // item is popped at once.
        if (!delegate->navigationBarShouldPopItem(*this, top)) return;
    }
    // Popping a copy and passing it to setItems() unlinks the removed item and rebuilds the views,
    // which changing items_ directly would not do.
    auto items = items_;
    items.pop_back();
    setItems(std::move(items));
}

std::shared_ptr<View> NavigationBar::viewFor(const std::shared_ptr<BarButtonItem>& item) {
    if (item->customView()) {
        item->setView(item->customView());
        return item->customView();
    }
    // Reuses the button stored on the item, after refreshing it, so a rebuild does not replace a
    // view already on screen. The cast fails for any other kind of view, such as a former custom
    // one, and the item check rejects a button made for a different item.
    if (auto existing = std::dynamic_pointer_cast<BarButton>(item->view());
        existing && existing->item() == item) {
        existing->update();
        return existing;
    }
    auto button = std::make_shared<BarButton>(item);
    item->setView(button);
    return button;
}

std::vector<std::shared_ptr<View>> NavigationBar::leftViews() const {
    std::vector<std::shared_ptr<View>> views;
    if (const auto top = topItem()) {
        for (const auto& item : top->leftBarButtonItems()) {
            if (auto view = item->view()) views.push_back(view);
        }
    }
    return views;
}

std::vector<std::shared_ptr<View>> NavigationBar::rightViews() const {
    std::vector<std::shared_ptr<View>> views;
    if (const auto top = topItem()) {
        for (const auto& item : top->rightBarButtonItems()) {
            if (auto view = item->view()) views.push_back(view);
        }
    }
    return views;
}

void NavigationBar::updateItemViews() {
    // Everything the bar should show after this pass, gathered before any view is added or
    // removed, so views that stay are left in place.
    std::vector<std::shared_ptr<View>> wanted;
    const auto top = topItem();
    if (top) {
        if (top->titleView()) wanted.push_back(top->titleView());
        for (const auto& item : top->leftBarButtonItems())
            wanted.push_back(viewFor(item));
        for (const auto& item : top->rightBarButtonItems())
            wanted.push_back(viewFor(item));
    }
    if (showsBackButton()) {
        // Made once, when first needed, and later only retitled. The bar owns this item and its
        // handler, so the handler holds the bar weakly to avoid a cycle.
        if (!backButtonItem_) {
            std::weak_ptr<View> weakBar = sharedView();
            backButtonItem_ = BarButtonItem::createWithTitle(
                std::nullopt, BarButtonItemStyle::Plain, nullptr,
                [weakBar](const std::shared_ptr<BarButtonItem>&) {
                    if (auto bar = std::static_pointer_cast<NavigationBar>(weakBar.lock()))
                        bar->backButtonTapped();
                });
            backButton_ = std::make_shared<BarButton>(backButtonItem_);
            backButtonItem_->setView(backButton_);
        }
        const auto back = backItem();
        // The name comes from the item below: its own back button title first, then its title, and
        // "Back" if it has neither.
        std::string title = "Back";
        if (back->backBarButtonItem() && back->backBarButtonItem()->title())
            title = *back->backBarButtonItem()->title();
        else if (back->title())
            title = *back->title();
        backButtonItem_->setTitle(title);
        wanted.push_back(backButton_);
    }
    // Removes views from the last pass that are no longer wanted, but only while they are still in
    // this bar; one that has since moved to another parent is left there.
    for (const auto& view : itemViews_) {
        if (std::find(wanted.begin(), wanted.end(), view) == wanted.end() &&
            view->superview().get() == this)
            view->removeFromSuperview();
    }
    for (const auto& view : wanted) {
        if (view->superview().get() != this) addSubview(view);
    }
    // Replaced only after the comparison above, which needs the previous list.
    itemViews_ = std::move(wanted);
    updateTitleLabel();
    setNeedsLayout();
    layoutIfNeeded();
}

void NavigationBar::updateTitleLabel() {
    const auto top = topItem();
    titleLabel_->setText(top && top->title() ? *top->title() : std::string());
    titleLabel_->setFont(titleTextAttributes_.resolvedFont(
        Font::systemFontOfSize(kTitleSize, FontWeight::Semibold)));
    titleLabel_->setTextColor(titleTextAttributes_.foregroundColor.value_or(Color::blackColor()));
    // The label gives way to a title view, and is hidden too when the stack is empty.
    titleLabel_->setHidden(!top || top->titleView() != nullptr);
    setNeedsLayout();
}

void NavigationBar::layoutSubviews() {
    const Rect b = bounds();
    // Stretches the background up to the top of the bar's parent: a bar 44 high at y = 20 gets a
    // background from -20 that is 64 high.
    const double above = frame().minY();
    backgroundView_->setFrame({0, -above, b.width(), b.height() + above});

    double left = kMargin;
    std::vector<std::shared_ptr<View>> lefts = leftViews();
    // The back button belongs to no item list, so leftViews() does not contain it; it is put in
    // front here.
    if (showsBackButton()) lefts.insert(lefts.begin(), backButton_);
    for (const auto& view : lefts) {
        const Size size = view->frame().size;
        view->setFrame({left, (b.height() - size.height) / 2, size.width, size.height});
        left += size.width + kSpacing;
    }
    // Works inward from the right edge, so the first right item is outermost. In a bar 320 wide a
    // 40-wide item sits at 272, and the next one must end at 264.
    double right = b.width() - kMargin;
    for (const auto& view : rightViews()) {
        const Size size = view->frame().size;
        right -= size.width;
        view->setFrame({right, (b.height() - size.height) / 2, size.width, size.height});
        right -= kSpacing;
    }

    // The wider side is reserved on both sides so the title stays centred. In a bar 320 wide, a
    // 40-wide left item uses 8 + 40 + 8 = 56, leaving 320 - 112 = 208 for the title. If the sides
    // use up the bar, the width stops at zero.
    const double sideRoom = std::max(left, b.width() - right);
    const double titleWidth = std::max(0.0, b.width() - 2 * sideRoom);
    const auto top = topItem();
    if (top && top->titleView()) {
        const Size size = top->titleView()->frame().size;
        const double width = std::min(size.width, titleWidth);
        top->titleView()->setFrame(
            {(b.width() - width) / 2, (b.height() - size.height) / 2, width, size.height});
    }
    const Size fitted = titleLabel_->sizeThatFits({titleWidth, 0});
    const double width = std::min(fitted.width, titleWidth);
    titleLabel_->setFrame(
        {(b.width() - width) / 2, (b.height() - fitted.height) / 2, width, fitted.height});
}

Size NavigationBar::sizeThatFits(Size size) const {
    return {size.width, kHeight};
}

std::string NavigationBar::describe() const {
    std::string text = View::describe();
    const auto top = topItem();
    if (!top) return text;
    if (top->title()) text += " title=" + DumpText::quoted(*top->title());
    // Gives the name the button really carries, after the choice made in updateItemViews(), not
    // the back item's raw title.
    if (showsBackButton())
        text += " back=" + DumpText::quoted(backButtonItem_->title().value_or(""));
    if (!top->leftBarButtonItems().empty()) text += " left=" + listOf(top->leftBarButtonItems());
    if (!top->rightBarButtonItems().empty()) text += " right=" + listOf(top->rightBarButtonItems());
    return text;
}

std::vector<std::shared_ptr<View>> NavigationBar::dumpedSubviews() const {
    std::vector<std::shared_ptr<View>> views;
    for (const auto& view : itemViews_) {
        // describe() already lists the bar buttons as text, so only title views and custom views
        // remain to be dumped. The background and the title label are never in itemViews_.
        if (!std::dynamic_pointer_cast<BarButton>(view)) views.push_back(view);
    }
    return views;
}

} // namespace platform
