#pragma once

typedef struct _cairo cairo_t;

namespace platform {

// The context a view's drawRect draws into, as the platform hands out its current graphics
// context: set while the renderer calls drawRect, empty otherwise. Main thread only.
class GraphicsContext {
public:
    static cairo_t* current();

    // Makes a context current for as long as it lives.
    class Scope {
    public:
        explicit Scope(cairo_t* context);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        cairo_t* previous_;
    };
};

} // namespace platform
