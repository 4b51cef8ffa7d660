/*
 * Finds what looks wrong on the screen by walking the view trees of the window stack once their
 * layout is up to date. Walk goes depth first, carrying the inherited alpha and clip, and records
 * texts and opaque areas in one list whose order stands for the drawing order. findTextOverText
 * then reads that list, while findBlankBands goes through the trees again, knowing the lowest
 * navigation bar of each window. They all add to one vector, so short texts come first, then
 * overlaps, then blank bands.
 */
#include "tests/Gallery/PictureReview.h"

#include "Platform/UI/AlertView.h"
#include "Platform/UI/Control.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TabBar.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TextLayout.h"
#include "Platform/UI/VisualEffectView.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/WindowStack.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace gallerytest {

namespace {

using platform::Rect;
using platform::View;

// Below this a view or a text does not show.
constexpr double kUnseen = 0.05;
// A view at least this opaque hides what was drawn before it.
constexpr double kOpaque = 0.9;
// Glyph boxes touch by this much without any ink touching.
constexpr double kTouch = 2;

// An entry's place in the list is its depth: a later one is drawn over an earlier one. The label
// pointer owns nothing, so the list must not outlive the views it was read from.
struct Drawn {
    // A text, or something opaque drawn over what came before it.
    const platform::Label* label = nullptr;
    // In screen coordinates and already cut to the clip, so that entries of different views and
    // windows can be compared.
    Rect rect;
};

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

Rect onScreen(const View& view, const Rect& rect) {
    return view.convertRectToView(rect, nullptr);
}

// Where the label's glyphs are drawn within its bounds.
Rect textRect(const platform::Label& label) {
    const Rect b = label.bounds();
    const platform::TextLayout layout = label.textLayout();
    // The edges start swapped, so that the first line sets both and later lines only widen them.
    // With no lines they stay swapped and the width below is held at zero.
    double left = b.maxX();
    double right = b.minX();
    for (const platform::TextLine& line : layout.lines) {
        left = std::min(left, b.minX() + line.x);
        right = std::max(right, b.minX() + line.x + line.width);
    }
    // The text sits in the middle of the label's height: 20 points of text in a label 30 high
    // start 5 below its top.
    const double height = std::min(layout.size.height, b.height());
    left = std::max(left, b.minX());
    right = std::min(right, b.maxX());
    return {left, b.minY() + (b.height() - height) / 2, std::max(0.0, right - left), height};
}

// Bars and effect views cover what lies behind them without needing an opaque background colour. A
// navigation bar does so only while its own backing shows.
bool isBar(const View& view) {
    if (auto bar = dynamic_cast<const platform::NavigationBar*>(&view)) {
        // A bar made transparent has an empty picture for its backing.
        const auto& background = *bar->backgroundView();
        return !bar->backgroundImageForBarMetrics(platform::BarMetrics::Default) &&
               !background.isHidden() && background.alpha() >= kOpaque;
    }
    return dynamic_cast<const platform::TabBar*>(&view) ||
           dynamic_cast<const platform::VisualEffectView*>(&view) ||
           dynamic_cast<const platform::AlertView*>(&view);
}

class Walk {
public:
    std::vector<Drawn> drawn;
    std::vector<std::string> faults;

    // `alpha` is the product of the ancestors' alphas and `clip` the part of the screen they leave
    // visible. A hidden or nearly clear view ends the walk for its whole subtree.
    void visit(const View& view, double alpha, const Rect& clip) {
        if (view.isHidden()) return;
        alpha *= std::clamp(view.alpha(), 0.0, 1.0);
        if (alpha < kUnseen) return;
        const Rect frame = onScreen(view, view.bounds());
        const Rect shown = frame.intersection(clip);
        const auto background = view.backgroundColor();
        // Both alphas count: a background of 0.95 in a view shown at 0.9 gives 0.855, which hides
        // nothing.
        if (!shown.isEmpty() &&
            (isBar(view) || (background && background->alpha * alpha >= kOpaque)))
            drawn.push_back({nullptr, shown});
        // The label comes after its own background and before its subviews. Its background can
        // therefore hide an earlier text but never its own.
        if (auto label = dynamic_cast<const platform::Label*>(&view))
            visitLabel(*label, alpha, clip);
        // A view that does not clip lets its subviews draw outside its frame, so they inherit the
        // wider clip and are visited even when the view itself is out of sight.
        const Rect inner = view.clipsToBounds() ? shown : clip;
        if (view.clipsToBounds() && inner.isEmpty()) return;
        for (const auto& subview : view.subviews())
            visit(*subview, alpha, inner);
    }

private:
    void visitLabel(const platform::Label& label, double alpha, const Rect& clip) {
        if (label.text().empty() || label.textColor().alpha * alpha < kUnseen) return;
        // The glyphs' area, not the label's frame: a short text in a wide label must not collide
        // with a neighbour it never reaches.
        const Rect text = onScreen(label, textRect(label)).intersection(clip);
        if (text.isEmpty()) return;
        drawn.push_back({&label, text});
        if (label.numberOfLines() == 1 && label.textLayout().truncated && hasRoom(label))
            faults.push_back("cut short although its container has room: " + quoted(label.text()));
    }

    // The width free of a view's siblings on its line, in its superview, beyond its own.
    static double spare(const View& view) {
        const auto superview = view.superview();
        if (!superview) return 0;
        const Rect own = view.frame();
        double left = superview->bounds().minX();
        double right = superview->bounds().maxX();
        for (const auto& sibling : superview->subviews()) {
            if (sibling.get() == &view || sibling->isHidden() || sibling->alpha() < kUnseen)
                continue;
            const Rect other = sibling->frame();
            // Siblings above or below are not on the view's line; an overlap of up to one point in
            // height is still taken as none.
            if (other.isEmpty() || other.maxY() <= own.minY() + 1 || other.minY() >= own.maxY() - 1)
                continue;
            // A sibling that overlaps the view sideways by more than a point, such as a backdrop
            // behind it, moves neither edge.
            if (other.maxX() <= own.minX() + 1)
                left = std::max(left, other.maxX());
            else if (other.minX() >= own.maxX() - 1)
                right = std::min(right, other.minX());
        }
        // A view from 300 to 320 in a superview 375 wide has 355 points to spare. With siblings
        // ending at 299 and starting at 321 it has 321 - 299 - 20 = 2.
        return std::max(0.0, right - left - own.width());
    }

    // Whether the whole text would fit in the room around the label: beside it in its superview
    // and, for a label in a view sized to its content (a button, a bar's title view), beside
    // those in theirs, up to the list row or bar that holds them.
    static bool hasRoom(const platform::Label& label) {
        double room = label.bounds().width() + spare(label);
        const View* holder = label.superview().get();
        // The check for a list, row or navigation bar comes before its spare width is added, so
        // the room never reaches beyond that holder. At most three holders count.
        for (int level = 0; holder && level < 3; ++level) {
            if (dynamic_cast<const platform::ScrollView*>(holder) ||
                dynamic_cast<const platform::TableViewCell*>(holder) ||
                dynamic_cast<const platform::NavigationBar*>(holder))
                break;
            room += spare(*holder);
            holder = holder->superview().get();
        }
        return label.sizeThatFits({0, 0}).width <= room + 0.5;
    }
};

// Compares each pair of texts once, the earlier drawn with the later.
void findTextOverText(const std::vector<Drawn>& drawn, std::vector<std::string>& faults) {
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (!drawn[i].label) continue;
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            if (!drawn[j].label) continue;
            const Rect both = drawn[i].rect.intersection(drawn[j].rect);
            if (both.isEmpty() || both.width() < kTouch || both.height() < kTouch) continue;
            // Only entries drawn between the two texts can hide the lower one, and a single one
            // must cover the whole overlap. Two covers that each hide half of it do not count.
            const bool hidden =
                std::any_of(drawn.begin() + static_cast<ptrdiff_t>(i) + 1,
                            drawn.begin() + static_cast<ptrdiff_t>(j), [&](const Drawn& cover) {
                                return !cover.label && cover.rect.intersection(both) == both;
                            });
            if (!hidden)
                faults.push_back("text over text: " + quoted(drawn[i].label->text()) + " and " +
                                 quoted(drawn[j].label->text()));
        }
    }
}

// The lowest edge of the navigation bars showing in the window, on screen.
std::optional<double> barBottom(const View& view) {
    // Nothing here means that no bar shows, and the caller then skips the search for blank bands
    // in that window.
    if (view.isHidden() || view.alpha() < kUnseen) return std::nullopt;
    if (auto bar = dynamic_cast<const platform::NavigationBar*>(&view))
        return onScreen(*bar, bar->bounds()).maxY();
    std::optional<double> lowest;
    for (const auto& subview : view.subviews()) {
        if (auto bottom = barBottom(*subview)) lowest = std::max(lowest.value_or(*bottom), *bottom);
    }
    return lowest;
}

// Whether anything a person would see (a text, a picture, a control) lies in the rectangle,
// outside `list`.
bool showsSomethingIn(const View& view, const Rect& band, const View& list) {
    // Leaving out the list also leaves out its rows, which would otherwise count as content of the
    // band.
    if (&view == &list || view.isHidden() || view.alpha() < kUnseen) return false;
    const Rect frame = onScreen(view, view.bounds());
    const bool content = dynamic_cast<const platform::Label*>(&view) ||
                         dynamic_cast<const platform::ImageView*>(&view) ||
                         dynamic_cast<const platform::Control*>(&view);
    if (content && !frame.intersection(band).isEmpty()) return true;
    for (const auto& subview : view.subviews()) {
        if (showsSomethingIn(*subview, band, list)) return true;
    }
    return false;
}

// `view` is the subtree being searched, while `window` stays the whole tree, since what fills a
// band may lie anywhere in it. `bar` is the bar's lower edge on screen.
void findBlankBands(const View& window, const View& view, double bar,
                    std::vector<std::string>& faults) {
    if (view.isHidden() || view.alpha() < kUnseen) return;
    if (auto list = dynamic_cast<const platform::ScrollView*>(&view)) {
        // A list with a top inset of 64 rests at offset -64. Once scrolled further, its first row
        // says nothing about a gap.
        const double contentTop = -list->contentInset().top;
        const bool atTop = list->contentOffset().y <= contentTop + 0.5;
        // Rows, and headers placed in the list's top inset; not what hides above the inset.
        std::optional<double> first;
        for (const auto& row : list->subviews()) {
            const Rect frame = row->frame();
            if (row->isHidden() || row->alpha() < kUnseen || frame.isEmpty() ||
                frame.maxY() <= contentTop + 0.5 || frame.width() < list->bounds().width() / 2)
                continue;
            // A row that begins above the resting edge counts from that edge, so the hidden part
            // does not shift the band.
            const double top = std::max(frame.minY(), contentTop);
            first = std::min(first.value_or(top), top);
        }
        const Rect shown = onScreen(*list, list->bounds());
        // Only a list that starts near the bar or above it is measured: for a bar ending at 64,
        // one whose visible top is above 89.
        if (atTop && first && shown.minY() < bar + 1 + PictureReview::kBlankBandLimit) {
            // Converting through the list takes in its scroll offset. A list at 64 with inset 64,
            // at rest, shows a row of y 0 at 128; under a bar ending at 64 that leaves a band of
            // 64, over the limit of 24.
            const double top = onScreen(*list, {0, *first, 1, 1}).minY();
            const Rect band{shown.minX(), bar, shown.width(), top - bar};
            if (top - bar > PictureReview::kBlankBandLimit &&
                !showsSomethingIn(window, band, *list))
                faults.push_back("a blank band of " + std::to_string(static_cast<int>(top - bar)) +
                                 " points between the bar and the first row of " +
                                 list->describe().substr(0, 60));
        }
    }
    for (const auto& subview : view.subviews())
        findBlankBands(window, *subview, bar, faults);
}

} // namespace

// Layout runs first because everything after it reads frames. One Walk serves all windows, so an
// opaque view in a later window can hide a text in an earlier one.
std::vector<std::string> PictureReview::faults() {
    platform::WindowStack::shared().layoutVisibleWindows();
    Walk walk;
    for (const auto& window : platform::WindowStack::shared().windows())
        walk.visit(*window, 1, onScreen(*window, window->bounds()));
    findTextOverText(walk.drawn, walk.faults);
    for (const auto& window : platform::WindowStack::shared().windows()) {
        if (window->isHidden()) continue;
        if (auto bar = barBottom(*window)) findBlankBands(*window, *window, *bar, walk.faults);
    }
    return walk.faults;
}

} // namespace gallerytest
