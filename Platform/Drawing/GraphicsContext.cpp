/*
 * Hands out one process-wide current Cairo context; nested scopes put back what they replaced, so
 * they must end innermost first.
 */
#include "Platform/Drawing/GraphicsContext.h"

namespace platform {

namespace {

cairo_t* gCurrent = nullptr;

} // namespace

cairo_t* GraphicsContext::current() {
    return gCurrent;
}

GraphicsContext::Scope::Scope(cairo_t* context) : previous_(gCurrent) {
    gCurrent = context;
}

GraphicsContext::Scope::~Scope() {
    gCurrent = previous_;
}

} // namespace platform
