#pragma once

typedef struct _cairo cairo_t;

namespace platform {

class TextField;
class TextView;

// Text fields and text views: their border, their text (bullets in a secure field) or the
// placeholder, the clear button, and the caret in the tint while editing. Text lies where the
// field's own rectangles and the view's text container put it.
class TextInputDrawing {
public:
    static void drawTextField(cairo_t* context, const TextField& field);
    static void drawTextView(cairo_t* context, const TextView& view);
};

} // namespace platform
