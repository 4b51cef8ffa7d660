#include "Platform/Drawing/ViewContentDrawing.h"

#include "Platform/Drawing/ActivityIndicatorDrawing.h"
#include "Platform/Drawing/AlertDrawing.h"
#include "Platform/Drawing/BackdropDrawing.h"
#include "Platform/Drawing/BarDrawing.h"
#include "Platform/Drawing/ControlDrawing.h"
#include "Platform/Drawing/ImageDrawing.h"
#include "Platform/Drawing/ListDrawing.h"
#include "Platform/Drawing/TextDrawing.h"
#include "Platform/Drawing/TextInputDrawing.h"
#include "Platform/UI/ActivityIndicatorView.h"
#include "Platform/UI/AlertView.h"
#include "Platform/UI/BarButton.h"
#include "Platform/UI/Button.h"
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
#include "Platform/UI/WebView.h"

#include <algorithm>

namespace platform {

namespace {

// A system button's title and image while the finger is on it.
constexpr double kPressedOpacity = 0.2;

void drawLabel(cairo_t* context, const Label& label) {
    const Rect b = label.bounds();
    const TextLayout layout = label.textLayout();
    TextDrawing::drawLayout(context, layout, label.textColor(),
                            {b.minX(), b.minY() + (b.height() - layout.size.height) / 2});
}

// The fetched page's text, top down inside a margin, scrolled with the page.
void drawWebPage(cairo_t* context, const WebView& web) {
    constexpr double kPageMargin = WebView::kPageMargin;
    const auto& text = web.pageText();
    if (!text || text->empty()) return;
    const Rect b = web.bounds();
    const double width = std::max(0.0, b.width() - 2 * kPageMargin);
    Label measure;
    measure.setNumberOfLines(0);
    measure.setAttributedText(*text);
    const double height = measure.sizeThatFits({width, 0}).height;
    measure.setFrame({0, 0, width, height});
    const double offset =
        web.scrollView()->contentOffset().y + web.scrollView()->contentInset().top;
    TextDrawing::drawLayout(context, measure.textLayout(), Color::blackColor(),
                            {b.minX() + kPageMargin, b.minY() + kPageMargin - offset});
}

// A template image takes the view's tint; so does a bar button's image unless it is marked
// original, as the device draws bar items.
std::optional<Color> templateTint(const ImageView& view, const Image& image) {
    switch (image.renderingMode()) {
    case ImageRenderingMode::AlwaysOriginal:
        return std::nullopt;
    case ImageRenderingMode::AlwaysTemplate:
        return view.tintColor();
    case ImageRenderingMode::Automatic:
        break;
    }
    auto button = std::dynamic_pointer_cast<const BarButton>(view.superview());
    if (button && button->imageView().get() == &view) return view.tintColor();
    return std::nullopt;
}

void drawImageView(cairo_t* context, const ImageView& view) {
    const auto& image = view.currentImage();
    const auto rect = view.imageRect();
    if (image && rect) ImageDrawing::draw(context, *image, *rect, 1, templateTint(view, *image));
}

} // namespace

void ViewContentDrawing::drawContent(cairo_t* context, const View& view) {
    if (auto label = dynamic_cast<const Label*>(&view)) {
        drawLabel(context, *label);
    } else if (auto imageView = dynamic_cast<const ImageView*>(&view)) {
        drawImageView(context, *imageView);
    } else if (auto field = dynamic_cast<const TextField*>(&view)) {
        TextInputDrawing::drawTextField(context, *field);
    } else if (auto textView = dynamic_cast<const TextView*>(&view)) {
        TextInputDrawing::drawTextView(context, *textView);
    } else if (auto control = dynamic_cast<const Switch*>(&view)) {
        ControlDrawing::drawSwitch(context, *control);
    } else if (auto segments = dynamic_cast<const SegmentedControl*>(&view)) {
        ControlDrawing::drawSegmentedControl(context, *segments);
    } else if (auto pages = dynamic_cast<const PageControl*>(&view)) {
        ControlDrawing::drawPageControl(context, *pages);
    } else if (auto spinner = dynamic_cast<const ActivityIndicatorView*>(&view)) {
        ActivityIndicatorDrawing::draw(context, *spinner);
    } else if (auto navigationBar = dynamic_cast<const NavigationBar*>(&view)) {
        BarDrawing::drawNavigationBarBackground(context, *navigationBar);
    } else if (auto tabBar = dynamic_cast<const TabBar*>(&view)) {
        BarDrawing::drawTabBarBackground(context, *tabBar);
    } else if (auto tab = dynamic_cast<const TabBarButton*>(&view)) {
        BarDrawing::drawTabBarButton(context, *tab);
    } else if (auto cell = dynamic_cast<const TableViewCell*>(&view)) {
        ListDrawing::drawCell(context, *cell);
    } else if (auto alert = dynamic_cast<const AlertView*>(&view)) {
        AlertDrawing::draw(context, *alert);
    } else if (auto web = dynamic_cast<const WebView*>(&view)) {
        drawWebPage(context, *web);
    } else if (auto effect = dynamic_cast<const VisualEffectView*>(&view)) {
        BackdropDrawing::drawEffectView(context, *effect);
    }
}

void ViewContentDrawing::drawOverlay(cairo_t* context, const View& view) {
    if (auto table = dynamic_cast<const TableView*>(&view)) {
        ListDrawing::drawSeparators(context, *table);
    } else if (auto picker = dynamic_cast<const PickerView*>(&view)) {
        ListDrawing::drawPickerSelection(context, *picker);
    } else if (auto navigationBar = dynamic_cast<const NavigationBar*>(&view)) {
        BarDrawing::drawNavigationBarShadow(context, *navigationBar);
    } else if (auto tabBar = dynamic_cast<const TabBar*>(&view)) {
        BarDrawing::drawTabBarShadow(context, *tabBar);
    }
}

double ViewContentDrawing::subviewOpacity(const View& view) {
    auto button = dynamic_cast<const Button*>(&view);
    return button && button->buttonType() == Button::Type::System && button->isHighlighted()
               ? kPressedOpacity
               : 1;
}

} // namespace platform
