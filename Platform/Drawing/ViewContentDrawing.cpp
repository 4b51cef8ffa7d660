/*
 * Decides what a platform view paints of its own, beneath and above its subviews, and how opaque
 * those subviews are. The three public calls all start from kindOf, which sorts a view by its
 * class and remembers the answer. Their static_casts depend on that sorting, because a kind is
 * given only after a dynamic_cast to the matching class has succeeded. Labels, image views and web
 * pages are painted here, and the other kinds go to the drawing class that knows them. Bars use
 * both passes, with the background under their subviews and the shadow over them.
 */
#include "Platform/Drawing/ViewContentDrawing.h"

#include "Platform/Drawing/ActivityIndicatorDrawing.h"
#include "Platform/Drawing/AlertDrawing.h"
#include "Platform/Drawing/BackdropDrawing.h"
#include "Platform/Drawing/BarDrawing.h"
#include "Platform/Drawing/ControlDrawing.h"
#include "Platform/Drawing/ImageDrawing.h"
#include "Platform/Drawing/LayerDrawing.h"
#include "Platform/Drawing/ListDrawing.h"
#include "Platform/Drawing/TextDrawing.h"
#include "Platform/Drawing/TextInputDrawing.h"
#include "Platform/UI/ActivityIndicatorView.h"
#include "Platform/UI/AlertView.h"
#include "Platform/UI/BarButton.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/HTMLPage.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/PageControl.h"
#include "Platform/UI/PickerView.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/SegmentedControl.h"
#include "Platform/UI/Switch.h"
#include "Platform/UI/TabBar.h"
#include "Platform/UI/TabBarButton.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TextField.h"
#include "Platform/UI/TextView.h"
#include "Platform/UI/VisualEffectView.h"
#include "Platform/UI/WebPageText.h"
#include "Platform/UI/WebView.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

namespace platform {

namespace {

// A system button's title and image while the finger is on it.
constexpr double kPressedOpacity = 0.2;

// The label supplies its own layout, and only the vertical place is worked out here. A layout
// taller than the label sticks out equally above and below: 30 in a height of 20 starts 5 above
// the top edge.
void drawLabel(cairo_t* context, const Label& label) {
    const Rect b = label.bounds();
    const TextLayout layout = label.textLayout();
    TextDrawing::drawLayout(context, layout, label.textColor(),
                            {b.minX(), b.minY() + (b.height() - layout.size.height) / 2});
}

// The fetched page, scrolled with the page: as the HTML engine laid it out, else its text inside
// a margin.
void drawWebPage(cairo_t* context, const WebView& web) {
    const Rect b = web.bounds();
    // Adding the top inset makes the resting position zero. With an inset of 64 a page at its top
    // has an offset of -64, so scrolled is 0, and it grows as the page moves up.
    const double scrolled =
        web.scrollView()->contentOffset().y + web.scrollView()->contentInset().top;
    if (const auto& page = web.htmlPage()) {
        // The page's origin moves up by the scrolled distance, while the last rectangle names the
        // part in view in the page's own coordinates. Scrolled by 100, the page starts 100 above
        // the view and is asked for the part from 100 down.
        page->draw(context, {b.minX(), b.minY() - scrolled}, {0, scrolled, b.width(), b.height()});
        return;
    }
    const auto& text = web.textPage();
    // Nothing is painted while there is neither a laid out page nor any text.
    if (!text || text->text().empty()) return;
    constexpr double kPageMargin = WebView::kPageMargin;
    // A view narrower than its two margins gets a width of zero rather than a negative one.
    const double width = std::max(0.0, b.width() - 2 * kPageMargin);
    // Only the lines that show: a long page has thousands.
    const double top = kPageMargin - scrolled;
    TextDrawing::drawLayout(context, text->layoutForWidth(width), Color::blackColor(),
                            {b.minX() + kPageMargin, b.minY() + top}, {0, -top, width, b.height()});
}

// A template image takes the view's tint; so does a bar button's image unless it is marked
// original, as the device draws bar items.
std::optional<Color> templateTint(const ImageView& view, const Image& image) {
    // The two explicit modes settle the matter at once; only an automatic image goes on to the
    // question of where it is shown. An empty result means that no tint is applied.
    switch (image.renderingMode()) {
    case ImageRenderingMode::AlwaysOriginal:
        return std::nullopt;
    case ImageRenderingMode::AlwaysTemplate:
        return view.tintColor();
    case ImageRenderingMode::Automatic:
        break;
    }
    // The cast gives null for a view without a superview as well as for one inside something other
    // than a bar button. Comparing addresses then limits the tint to the button's own image view,
    // so another image view placed in the same button keeps its colours.
    auto button = std::dynamic_pointer_cast<const BarButton>(view.superview());
    if (button && button->imageView().get() == &view) return view.tintColor();
    return std::nullopt;
}

void drawImageView(cairo_t* context, const ImageView& view) {
    const auto& image = view.currentImage();
    const auto rect = view.imageRect();
    // Both are needed: a view may have no image, or no rectangle to put it in.
    if (image && rect)
        ImageDrawing::draw(context, *image, *rect, 1, templateTint(view, *image),
                           LayerDrawing::openPixels(context));
}

// What a view is drawn as: the platform view it is.
enum class Kind {
    Label,
    ImageView,
    TextField,
    TextView,
    Switch,
    SegmentedControl,
    PageControl,
    ActivityIndicator,
    NavigationBar,
    TabBar,
    TabBarButton,
    Cell,
    Alert,
    WebView,
    EffectView,
    // Tables, pickers and buttons paint nothing beneath their subviews. They have kinds of their
    // own for the overlay pass and, for buttons, for the opacity.
    TableView,
    Picker,
    Button,
    // Whatever matched no other class; it adds nothing in either pass.
    Plain,
};

// True for the class itself and for anything derived from it, which is why the order of the
// questions in matchedKind matters.
template <typename Class> bool is(const View& view) {
    return dynamic_cast<const Class*>(&view) != nullptr;
}

// The first match wins. When a class is added that derives from another one listed here, it has to
// be asked before its base, or the base claims it and the view is drawn as the wrong kind.
Kind matchedKind(const View& view) {
    if (is<Label>(view)) return Kind::Label;
    if (is<ImageView>(view)) return Kind::ImageView;
    if (is<TextField>(view)) return Kind::TextField;
    if (is<TextView>(view)) return Kind::TextView;
    if (is<Switch>(view)) return Kind::Switch;
    if (is<SegmentedControl>(view)) return Kind::SegmentedControl;
    if (is<PageControl>(view)) return Kind::PageControl;
    if (is<ActivityIndicatorView>(view)) return Kind::ActivityIndicator;
    if (is<NavigationBar>(view)) return Kind::NavigationBar;
    if (is<TabBar>(view)) return Kind::TabBar;
    if (is<TabBarButton>(view)) return Kind::TabBarButton;
    if (is<TableViewCell>(view)) return Kind::Cell;
    if (is<AlertView>(view)) return Kind::Alert;
    if (is<WebView>(view)) return Kind::WebView;
    if (is<VisualEffectView>(view)) return Kind::EffectView;
    if (is<TableView>(view)) return Kind::TableView;
    if (is<PickerView>(view)) return Kind::Picker;
    if (is<Button>(view)) return Kind::Button;
    return Kind::Plain;
}

// Every view of a class is drawn as the same kind: asked once per class rather than through a
// chain of casts for every view on every frame.
Kind kindOf(const View& view) {
    // Shared by all calls and not locked, so drawing has to stay on one thread. It gains one entry
    // per class, not per view, and so stays small.
    static std::unordered_map<std::type_index, Kind> kinds;
    // The typeid of a reference to a polymorphic object is that of its real class, not of View.
    // Plain only fills the new entry until matchedKind answers on the next line; for a class met
    // before, added is false and no cast is made.
    const auto [kept, added] = kinds.try_emplace(typeid(view), Kind::Plain);
    if (added) kept->second = matchedKind(view);
    return kept->second;
}

} // namespace

void ViewContentDrawing::drawContent(cairo_t* context, const View& view) {
    // Every kind is listed and there is no default, so a compiler that warns about unhandled
    // enumerators points here when one is added.
    switch (kindOf(view)) {
    case Kind::Label:
        return drawLabel(context, static_cast<const Label&>(view));
    case Kind::ImageView:
        return drawImageView(context, static_cast<const ImageView&>(view));
    case Kind::TextField:
        return TextInputDrawing::drawTextField(context, static_cast<const TextField&>(view));
    case Kind::TextView:
        return TextInputDrawing::drawTextView(context, static_cast<const TextView&>(view));
    case Kind::Switch:
        return ControlDrawing::drawSwitch(context, static_cast<const Switch&>(view));
    case Kind::SegmentedControl:
        return ControlDrawing::drawSegmentedControl(context,
                                                    static_cast<const SegmentedControl&>(view));
    case Kind::PageControl:
        return ControlDrawing::drawPageControl(context, static_cast<const PageControl&>(view));
    case Kind::ActivityIndicator:
        return ActivityIndicatorDrawing::draw(context,
                                              static_cast<const ActivityIndicatorView&>(view));
    case Kind::NavigationBar:
        return BarDrawing::drawNavigationBarBackground(context,
                                                       static_cast<const NavigationBar&>(view));
    case Kind::TabBar:
        return BarDrawing::drawTabBarBackground(context, static_cast<const TabBar&>(view));
    case Kind::TabBarButton:
        return BarDrawing::drawTabBarButton(context, static_cast<const TabBarButton&>(view));
    case Kind::Cell:
        return ListDrawing::drawCell(context, static_cast<const TableViewCell&>(view));
    case Kind::Alert:
        return AlertDrawing::draw(context, static_cast<const AlertView&>(view));
    case Kind::WebView:
        return drawWebPage(context, static_cast<const WebView&>(view));
    case Kind::EffectView:
        return BackdropDrawing::drawEffectView(context, static_cast<const VisualEffectView&>(view));
    // Named to keep the switch complete.
    case Kind::TableView:
    case Kind::Picker:
    case Kind::Button:
    case Kind::Plain:
        return;
    }
}

void ViewContentDrawing::drawOverlay(cairo_t* context, const View& view) {
    switch (kindOf(view)) {
    case Kind::TableView:
        return ListDrawing::drawSeparators(context, static_cast<const TableView&>(view));
    case Kind::Picker:
        return ListDrawing::drawPickerSelection(context, static_cast<const PickerView&>(view));
    case Kind::NavigationBar:
        return BarDrawing::drawNavigationBarShadow(context,
                                                   static_cast<const NavigationBar&>(view));
    case Kind::TabBar:
        return BarDrawing::drawTabBarShadow(context, static_cast<const TabBar&>(view));
    // Unlike in drawContent, a new kind lands here without a warning, so one that needs something
    // over its subviews must be given its own case.
    default:
        return;
    }
}

double ViewContentDrawing::subviewOpacity(const View& view) {
    // The kind has to be checked before the cast below. A pressed system button gives 0.2; a
    // button of another type gives 1 even while pressed.
    if (kindOf(view) != Kind::Button) return 1;
    const auto& button = static_cast<const Button&>(view);
    return button.buttonType() == Button::Type::System && button.isHighlighted() ? kPressedOpacity
                                                                                 : 1;
}

} // namespace platform
