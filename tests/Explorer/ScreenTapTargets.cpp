/*
 * Lists the points on screen where a finger would set something off, each with a name that can be
 * found again and an order for tapping. With an alert up, the list is its enabled actions, placed
 * by the alert's layout. Otherwise a Finder walks the visible windows from the front to the back,
 * narrows the visible area at every clipping view, and tests each candidate point as a touch would
 * be, so that covered views drop out. The list stays in the order of the walk; putting destructive
 * and sign-out targets last is left to the caller, by the order field.
 */
#include "tests/Explorer/ScreenTapTargets.h"

#include "Platform/Drawing/AlertLayout.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/BarButton.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CollectionViewCell.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/SegmentedControl.h"
#include "Platform/UI/Switch.h"
#include "Platform/UI/TabBar.h"
#include "Platform/UI/TabBarButton.h"
#include "Platform/UI/TabBarItem.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/TextField.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/WindowStack.h"
#include "tests/Explorer/ClassName.h"
#include "tests/Explorer/ScreenState.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <ranges>

using platform::Point;
using platform::Rect;
using platform::View;

namespace {

// Counted in bytes, without the ellipsis that follows a cut.
constexpr size_t kNameLength = 40;
// Fainter views take no touch; the walk and the hit test share this limit so that they agree.
constexpr double kMinimumHitAlpha = 0.01;

// Words in both lists have to be lower case, as the text is lowered before the search. They match
// anywhere in it, so "Unblock" counts as "block".
constexpr std::array kSignOutWords{"sign out", "log out", "logout"};
constexpr std::array kDestructiveWords{"delete",     "remove",      "leave", "block",
                                       "deactivate", "unsubscribe", "clear"};

std::string lowered(std::string text) {
    // The character goes in as unsigned because tolower is undefined for negative values, which
    // the bytes of non-ASCII text can be.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

template <size_t N>
bool mentions(const std::string& text, const std::array<const char*, N>& words) {
    const std::string lower = lowered(text);
    return std::ranges::any_of(
        words, [&](const char* word) { return (lower.find(word) != std::string::npos); });
}

TapTarget::Order orderFor(const std::string& name) {
    // Sign-out is tested first: "Log out and remove data" has words of both lists and has to wait
    // for the very end.
    if (mentions(name, kSignOutWords)) return TapTarget::Order::SignOut;
    if (mentions(name, kDestructiveWords)) return TapTarget::Order::Destructive;
    return TapTarget::Order::Normal;
}

// At most kNameLength bytes, cut before a character that does not fit.
std::string shortened(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    if (text.size() <= kNameLength) return text;
    size_t end = kNameLength;
    // Bytes of the form 10xxxxxx continue a UTF-8 character. If a three-byte character fills bytes
    // 39 to 41, byte 40 is such a byte, the end moves back to 39, and the character is left out
    // whole.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end) + "…";
}

std::string inQuotes(const std::string& text) {
    return "'" + shortened(text) + "'";
}

// The first text a member reads inside the view.
std::optional<std::string> firstText(const View& view) {
    // An unseen view hides the text of everything in it, so its subviews are not searched either.
    if (view.isHidden() || view.alpha() <= 0) return std::nullopt;
    if (auto label = dynamic_cast<const platform::Label*>(&view); label && !label->text().empty())
        return label->text();
    if (auto button = dynamic_cast<const platform::Button*>(&view);
        button && button->currentTitle() && !button->currentTitle()->empty())
        return button->currentTitle();
    for (const auto& subview : view.subviews())
        if (auto text = firstText(*subview)) return text;
    return std::nullopt;
}

// A cell without text goes by its class: its kind tells it from other cells without text.
std::string textOrClass(const View& view) {
    if (auto text = firstText(view)) return inQuotes(*text);
    return "(" + classNameOf(view) + ")";
}

std::string buttonName(const platform::Button& button) {
    // Falls back from title to image name, then to accessibility identifier, then to class, so a
    // button has a name even when it shows only a picture.
    if (auto title = button.currentTitle(); title && !title->empty()) return inQuotes(*title);
    if (auto image = button.currentImage(); image && !image->name().empty()) return image->name();
    if (!button.accessibilityIdentifier().empty()) return button.accessibilityIdentifier();
    return "(" + classNameOf(typeid(button)) + ")";
}

bool takesTaps(const View& view) {
    // Explorer taps with one finger, so a recognizer that wants more touches does not make a
    // target.
    return std::ranges::any_of(view.gestureRecognizers(), [](const auto& recognizer) {
        auto tap = std::dynamic_pointer_cast<platform::TapGestureRecognizer>(recognizer);
        return tap && tap->isEnabled() && tap->numberOfTouchesRequired() == 1;
    });
}

// The view a finger at the point (window coordinates) lands on, found by the platform's rules
// for hit-testing but without the views' own hit tests: a popover tells its delegate of every
// hit test, as of a touch.
std::shared_ptr<View> viewAt(const std::shared_ptr<View>& view, Point point) {
    if (view->isHidden() || !view->isUserInteractionEnabled() || view->alpha() < kMinimumHitAlpha)
        return nullptr;
    // A point outside the view rules out its subviews too, even one drawn beyond its edge.
    if (!view->pointInside(view->convertPointFromView(point, nullptr))) return nullptr;
    // Later subviews lie on top, so the search starts from the last.
    for (const auto& subview : std::views::reverse(view->subviews()))
        if (auto hit = viewAt(subview, point)) return hit;
    return view;
}

// Gathers the targets of several windows into one list. The screen window and the screen view have
// to be set before the first walk; without a screen view, every view counts as being on the front
// screen.
class Finder {
public:
    std::vector<TapTarget> targets;

    // Walks the view and what it shows within `visible` (window coordinates).
    void walk(const std::shared_ptr<View>& view, Rect visible,
              const std::shared_ptr<platform::Window>& window) {
        // Leaves out the whole subtree, on the same conditions as viewAt, since no touch could get
        // to it.
        if (view->isHidden() || view->alpha() < kMinimumHitAlpha ||
            !view->isUserInteractionEnabled())
            return;
        const Rect frame = view->convertRectToView(view->bounds(), nullptr);
        // The area is passed by value, so the narrowing holds for this view and its subviews but
        // not for its siblings.
        if (view->clipsToBounds()) visible = visible.intersection(frame);
        if (visible.isEmpty()) return;
        // This may be empty while the walk goes on: a view that does not clip can have subviews in
        // sight outside its own frame.
        const Rect shown = frame.intersection(visible);
        if (!shown.isEmpty()) consider(view, shown, window);
        // A control is one target, whatever it holds.
        if (dynamic_cast<platform::Control*>(view.get())) return;
        for (const auto& subview : view->subviews())
            walk(subview, visible, window);
    }

private:
    void consider(const std::shared_ptr<View>& view, const Rect& shown,
                  const std::shared_ptr<platform::Window>& window) {
        if (auto segments = std::dynamic_pointer_cast<platform::SegmentedControl>(view)) {
            if (!segments->isEnabled()) return;
            const size_t count = segments->numberOfSegments();
            const Rect frame = view->convertRectToView(view->bounds(), nullptr);
            // A control without segments would divide by zero; it then adds no target.
            const double width = frame.width() / static_cast<double>(std::max<size_t>(count, 1));
            for (size_t index = 0; index < count; ++index) {
                // Aims at the middle of each segment: three in a frame 300 wide starting at 10
                // give 60, 160 and 260. The whole frame is used, not the part in sight, and add
                // drops a segment whose middle cannot be reached.
                const Point point{frame.minX() + width * (static_cast<double>(index) + 0.5),
                                  frame.midY()};
                add("segment " + inQuotes(segments->titleForSegmentAtIndex(index).value_or(
                                     std::to_string(index + 1))),
                    view, point, window);
            }
            return;
        }
        // The middle of the part in sight, not of the view: a row from 300 to 380 cut off at 340
        // is tapped at 320.
        const Point centre{shown.midX(), shown.midY()};
        // Bar buttons are buttons too, so they have to be tested before plain buttons, or they
        // would lose the prefix by which ScreenState finds them. Views that merely have a tap
        // recognizer come last, when no kind above fits.
        if (auto tab = dynamic_cast<platform::TabBarButton*>(view.get())) {
            auto item = tab->item();
            add("tab " + inQuotes(item && item->title() ? *item->title() : "?"), view, centre,
                window, true);
        } else if (auto field = dynamic_cast<platform::TextField*>(view.get())) {
            // The name follows the text, so a field that has been typed into goes by another name
            // than before.
            if (field->isEnabled())
                add("field " +
                        inQuotes(field->text().empty() ? field->placeholder() : field->text()),
                    view, centre, window);
        } else if (auto bar = dynamic_cast<platform::BarButton*>(view.get())) {
            if (bar->isEnabled()) add("bar item " + buttonName(*bar), view, centre, window);
        } else if (auto button = dynamic_cast<platform::Button*>(view.get())) {
            if (button->isEnabled()) add("button " + buttonName(*button), view, centre, window);
        } else if (auto toggle = dynamic_cast<platform::Switch*>(view.get())) {
            // A switch has no text of its own; several on one screen are told apart by the number
            // add gives them.
            if (toggle->isEnabled()) add("switch", view, centre, window);
        } else if (dynamic_cast<platform::TableViewCell*>(view.get())) {
            add("row " + textOrClass(*view), view, centre, window);
        } else if (dynamic_cast<platform::CollectionViewCell*>(view.get())) {
            add("item " + textOrClass(*view), view, centre, window);
        } else if (takesTaps(*view)) {
            auto text = firstText(*view);
            add(classNameOf(*view) + (text ? " " + inQuotes(*text) : ""), view, centre, window);
        }
    }

    // Adds the target when a finger at the point (window coordinates) lands on the view.
    void add(const std::string& name, const std::shared_ptr<View>& view, Point point,
             const std::shared_ptr<platform::Window>& window, bool tab = false) {
        // Views are measured in their window, while the keyboard's frame and the finger's point
        // are on the screen.
        const Point onScreen = point + window->frame().origin;
        const auto& keyboard = platform::KeyboardDriver::shared();
        if (keyboard.isVisible() && keyboard.frame().contains(onScreen)) return;
        if (!reaches(onScreen, *view) || !onTheFrontScreen(*view, window)) return;
        // Counted only after the checks above, so unreachable views use up no number: the second
        // reachable "switch" becomes "switch #2".
        const int count = ++names_[name];
        TapTarget target;
        target.name = count == 1 ? name : name + " #" + std::to_string(count);
        target.point = onScreen;
        // Judged by the whole name, so a class or image name with one of the words in it also
        // counts.
        target.order = orderFor(name);
        target.tab = tab;
        targets.push_back(std::move(target));
    }

    // In the screen window, only the screen in front and the bars count: a screen being left may
    // still stand behind it for a moment.
    bool onTheFrontScreen(const View& view, const std::shared_ptr<platform::Window>& window) const {
        // Views in other windows pass, as they do not belong to the client's stack of screens.
        if (window != screenWindow || !screenView) return true;
        if (&view == screenView.get() || view.isDescendantOfView(screenView.get())) return true;
        // The bars lie outside the front screen's view, so they are recognised by what holds them.
        for (auto ancestor = view.superview(); ancestor; ancestor = ancestor->superview()) {
            if (dynamic_cast<platform::NavigationBar*>(ancestor.get()) ||
                dynamic_cast<platform::TabBar*>(ancestor.get()))
                return true;
        }
        return dynamic_cast<const platform::TabBarButton*>(&view) != nullptr;
    }

    // Whether the touch at the point would go to the view: the front-most window that takes the
    // point finds the view, or something inside it, there.
    static bool reaches(Point point, const View& view) {
        for (const auto& window : std::views::reverse(platform::WindowStack::shared().windows())) {
            if (window->isHidden()) continue;
            // The first window from the front with a hit decides, and the windows behind it are
            // not asked. A hit inside the view counts as well, as when a row's label lies under
            // the finger.
            if (auto hit = viewAt(window, point - window->frame().origin))
                return hit.get() == &view || hit->isDescendantOfView(&view);
        }
        return false;
    }

    // Kept across windows, so that a name is unique in the whole list.
    std::map<std::string, int> names_;

public:
    std::shared_ptr<platform::Window> screenWindow;
    std::shared_ptr<View> screenView;
};

// An alert takes every touch: its actions are all there is to tap.
std::vector<TapTarget> alertTargets(const std::shared_ptr<platform::AlertController>& alert) {
    std::vector<TapTarget> targets;
    const auto view = alert->view();
    // The actions' places are computed from the layout with the alert view's own bounds, not
    // looked up among its subviews.
    const platform::AlertLayout layout(*alert, view->bounds());
    for (const auto& button : layout.buttons()) {
        if (!button.action->isEnabled()) continue;
        const std::string title = button.action->title().value_or("");
        TapTarget target;
        target.name = "alert action " + inQuotes(title);
        target.point = view->convertPointToView(button.frame.center(), nullptr);
        // Without a window there is no origin to add, and the point stays as converted.
        if (auto window = view->window()) target.point = target.point + window->frame().origin;
        // Goes by the full title, where the name may have been shortened.
        target.order = orderFor(title);
        // The style only moves a normal action back; a sign-out action in destructive style keeps
        // its later place.
        if (target.order == TapTarget::Order::Normal &&
            button.action->style() == platform::AlertActionStyle::Destructive)
            target.order = TapTarget::Order::Destructive;
        targets.push_back(std::move(target));
    }
    return targets;
}

} // namespace

std::shared_ptr<platform::Window> ScreenTapTargets::windowTakingPoint(Point point) {
    // Takes screen coordinates and gives the front-most window with a view there that accepts
    // touches, or null when the point hits none.
    for (const auto& window : std::views::reverse(platform::WindowStack::shared().windows())) {
        if (!window->isHidden() && viewAt(window, point - window->frame().origin)) return window;
    }
    return nullptr;
}

std::vector<TapTarget> ScreenTapTargets::onScreen() {
    const auto alerts = platform::AlertController::presentedAlerts();
    if (!alerts.empty()) return alertTargets(alerts.front());
    Finder finder;
    finder.screenWindow = ScreenState::screenWindow();
    // A front controller whose view is not loaded leaves the screen view unset, and the Finder
    // then takes targets from everything in sight.
    if (auto front = ScreenState::frontController(); front && front->isViewLoaded())
        finder.screenView = front->view();
    // Going from the front to the back gives the front window's targets the plain names; the same
    // names further back get the numbers.
    for (const auto& window : std::views::reverse(platform::WindowStack::shared().windows())) {
        if (window->isHidden()) continue;
        finder.walk(window, window->bounds(), window);
    }
    return finder.targets;
}
