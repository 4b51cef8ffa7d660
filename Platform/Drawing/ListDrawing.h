#pragma once

typedef struct _cairo cairo_t;

namespace platform {

class PickerView;
class TableView;
class TableViewCell;

// What lists draw besides their cells' subviews: the grey of a selected row, the accessory marks,
// the separators under the rows and the picker's selection band.
class ListDrawing {
public:
    static void drawCell(cairo_t* context, const TableViewCell& cell);
    // Over the cells, a hairline under each visible row, inset as the cell says.
    static void drawSeparators(cairo_t* context, const TableView& table);
    static void drawPickerSelection(cairo_t* context, const PickerView& picker);
};

} // namespace platform
