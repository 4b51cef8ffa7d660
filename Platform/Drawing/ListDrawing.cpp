/*
 * Paints the parts of lists and pickers that are not views with a drawing of their own: the
 * selected row's grey, the delete control, the accessory marks, separators and the picker's two
 * lines. Positions are read from the frames of existing subviews, so layout must have run before.
 * Cell parts are drawn in the cell's coordinates, separators in the table's and the lines in the
 * picker's. The helpers set colour and line style on the context without saving it.
 */
#include "Platform/Drawing/ListDrawing.h"

#include "Platform/Drawing/DrawingPrimitives.h"
#include "Platform/Drawing/TextDrawing.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/PickerView.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"

#include <cairo.h>

#include <algorithm>
#include <numbers>
#include <string>

namespace platform {

namespace {

const Color kSelectedRowColor = Color::fromWhite(0.85);
const Color kSeparatorColor = Color::fromRGB(200, 199, 204);
const Color kChevronColor = Color::fromWhite(0.78);
const Color kPickerLineColor = Color::fromWhite(0.8);
const Color kDeleteControlColor = Color::fromRGB(255, 59, 48);
constexpr double kHairline = 0.5;
constexpr double kDeleteMarkDiameter = 22;

// The points form one open line in the order given. Stroking clears the path, so the next call
// starts afresh.
void strokeLines(cairo_t* context, std::initializer_list<Point> points, const Color& color,
                 double width) {
    bool first = true;
    for (const Point& p : points) {
        if (first)
            cairo_move_to(context, p.x, p.y);
        else
            cairo_line_to(context, p.x, p.y);
        first = false;
    }
    DrawingPrimitives::setColor(context, color);
    cairo_set_line_width(context, width);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(context);
}

// The inset of 1.5 leaves room for the stroke, which reaches 1 to either side of its points.
void drawChevron(cairo_t* context, const Rect& r, const Color& color) {
    strokeLines(context,
                {{r.minX() + 1.5, r.minY() + 1.5},
                 {r.maxX() - 1.5, r.midY()},
                 {r.minX() + 1.5, r.maxY() - 1.5}},
                color, 2);
}

void drawDetailButton(cairo_t* context, const Rect& r, const Color& tint) {
    const double side = std::min(r.width(), r.height());
    const Point center{r.maxX() - side / 2, r.midY()};
    // Starts the circle on its own; otherwise cairo would join it by a line to a current point
    // left on the context.
    cairo_new_sub_path(context);
    // Half a unit less than the half side keeps the 1-wide outline within the square: side 22
    // gives radius 10.5 and an outer edge at 11.
    cairo_arc(context, center.x, center.y, side / 2 - 0.5, 0, 2 * std::numbers::pi);
    DrawingPrimitives::setColor(context, tint);
    cairo_set_line_width(context, 1);
    cairo_stroke(context);
    TextDrawing::drawString(
        context, "i",
        {Font::systemFontOfSize(side * 0.7, FontWeight::Semibold), tint, TextAlignment::Center},
        {center.x - side / 2, r.minY(), side, r.height()});
}

// The plain view a cell shows for its accessory type, when it has no accessory view of its own.
void drawAccessory(cairo_t* context, const TableViewCell& cell, const View& view) {
    const Rect r = view.frame();
    // The identifier tells which mark to draw. Other identifiers match no branch and draw nothing.
    const std::string& kind = view.accessibilityIdentifier();
    if (kind == "disclosure") {
        drawChevron(context, r, kChevronColor);
    } else if (kind == "checkmark") {
        // Runs from the left edge down to a low point at 40 percent of the width, then up to the
        // top right corner.
        strokeLines(context,
                    {{r.minX() + 1, r.midY()},
                     {r.minX() + r.width() * 0.4, r.maxY() - 1},
                     {r.maxX() - 1, r.minY() + 1}},
                    cell.tintColor(), 2);
    } else if (kind == "detail") {
        drawDetailButton(context, r, cell.tintColor());
    } else if (kind == "detail-disclosure") {
        // The button gets a square as wide as the view is high at the left, the chevron an 8 by 13
        // box at the right end, centred by taking half of 13 from the middle.
        drawDetailButton(context, {r.minX(), r.minY(), r.height(), r.height()}, cell.tintColor());
        drawChevron(context, {r.maxX() - 8, r.midY() - 6.5, 8, 13}, kChevronColor);
    }
}

// A red disc with a white bar, centred in the control's left part.
void drawDeleteControl(cairo_t* context, const Rect& r) {
    const double radius = kDeleteMarkDiameter / 2;
    const Point center{r.minX() + r.width() / 2, r.midY()};
    cairo_new_sub_path(context);
    cairo_arc(context, center.x, center.y, radius, 0, 2 * std::numbers::pi);
    DrawingPrimitives::setColor(context, kDeleteControlColor);
    cairo_fill(context);
    // The bar is as long as the disc's radius: 11 wide and 2 high on a disc of 22.
    DrawingPrimitives::fillRect(context, {center.x - radius / 2, center.y - 1, radius, 2},
                                Color::whiteColor());
}

} // namespace

void ListDrawing::drawCell(cairo_t* context, const TableViewCell& cell) {
    // A cell that has a selected background view gets no grey, which would otherwise double that
    // view's effect.
    if ((cell.isSelected() || cell.isHighlighted()) &&
        cell.selectionStyle() != TableViewCellSelectionStyle::None &&
        !cell.selectedBackgroundView())
        DrawingPrimitives::fillRect(context, cell.bounds(), kSelectedRowColor);
    if (cell.showsDeleteControl() && cell.deleteControl())
        drawDeleteControl(context, cell.deleteControl()->frame());
    // A custom accessory view replaces the standard mark, so there is nothing more to draw.
    if (cell.accessoryView() || cell.accessoryType() == TableViewCellAccessoryType::None) return;
    // The accessory is not looked up directly: visible subviews other than content and background
    // are tried, and the identifier test in drawAccessory sorts out the rest.
    for (const auto& subview : cell.subviews()) {
        if (subview != cell.contentView() && subview != cell.backgroundView() &&
            !subview->isHidden())
            drawAccessory(context, cell, *subview);
    }
}

void ListDrawing::drawSeparators(cairo_t* context, const TableView& table) {
    if (table.separatorStyle() == TableViewSeparatorStyle::None) return;
    const Color color = table.separatorColor().value_or(kSeparatorColor);
    for (const auto& subview : table.subviews()) {
        auto cell = std::dynamic_pointer_cast<const TableViewCell>(subview);
        // Subviews that are not cells, such as headers, get no line.
        if (!cell || cell->isHidden()) continue;
        const Rect f = cell->frame();
        const EdgeInsets inset = cell->separatorInset();
        // The line lies inside the cell's bottom edge: a 320-wide cell from y 44 to 88 with a left
        // inset of 15 gets one at x 15, y 87.5, 305 wide.
        DrawingPrimitives::fillRect(context,
                                    {f.minX() + inset.left, f.maxY() - kHairline,
                                     f.width() - inset.left - inset.right, kHairline},
                                    color);
    }
}

void ListDrawing::drawPickerSelection(cairo_t* context, const PickerView& picker) {
    const Rect b = picker.bounds();
    // The band is as high as the row resting in the middle of the first wheel.
    double rowHeight = 0;
    for (const auto& column : picker.subviews()) {
        const double middle = column->bounds().midY();
        for (const auto& row : column->subviews()) {
            const Rect f = row->frame();
            // The top edge counts and the bottom one does not, so when two rows meet at the middle
            // the lower one is taken. With the middle at 108, a row from 90 to 126 gives 36.
            if (f.minY() <= middle && middle < f.maxY()) rowHeight = f.height();
        }
        // A wheel without a row at its middle, an empty one for instance, passes the question to
        // the next; if none has one, no lines are drawn.
        if (rowHeight > 0) break;
    }
    if (rowHeight <= 0) return;
    // The lower line is moved up by its own thickness to stay inside the band: for a middle of 108
    // and a height of 36 the lines start at 90 and 125.5.
    for (double y : {b.midY() - rowHeight / 2, b.midY() + rowHeight / 2 - kHairline})
        DrawingPrimitives::fillRect(context, {b.minX(), y, b.width(), kHairline}, kPickerLineColor);
}

} // namespace platform
