#pragma once

typedef struct _cairo cairo_t;

namespace platform {

// The on-screen keyboard while it is up, in screen coordinates: the first responder's input view
// when it has one, else the letter keys of KeyboardLayout; its input accessory view above.
class KeyboardDrawing {
public:
    static void draw(cairo_t* context);
};

} // namespace platform
