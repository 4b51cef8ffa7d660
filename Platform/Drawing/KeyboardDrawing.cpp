/*
 * Paints the keyboard from the state the shared KeyboardDriver holds at the moment of the call and
 * keeps nothing between calls. The driver's responder, when it is a TextInput, decides whether a
 * view or the key picture fills the frame, and which word the return key carries. The accessory
 * view comes last, whichever of the two filled the frame.
 */
#include "Platform/Drawing/KeyboardDrawing.h"

#include "Platform/Drawing/DrawingPrimitives.h"
#include "Platform/Drawing/KeyboardLayout.h"
#include "Platform/Drawing/TextDrawing.h"
#include "Platform/Drawing/ViewDrawing.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/Responder.h"
#include "Platform/UI/TextInput.h"
#include "Platform/UI/View.h"

#include <cairo.h>

namespace platform {

namespace {

const Color kBackgroundColor = Color::fromRGB(209, 213, 219);
const Color kKeyColor = Color::whiteColor();
const Color kFunctionKeyColor = Color::fromRGB(172, 179, 188);
const Color kKeyShadowColor = Color::fromWhite(0, 0.3);
constexpr double kKeyRadius = 5;

// The switch has no default label, so a compiler can warn when a new kind is added without a case.
const char* returnLabel(ReturnKeyType type) {
    switch (type) {
    case ReturnKeyType::Go:
        return "go";
    case ReturnKeyType::Google:
    case ReturnKeyType::Search:
    case ReturnKeyType::Yahoo:
        return "search";
    case ReturnKeyType::Join:
        return "join";
    case ReturnKeyType::Next:
        return "next";
    case ReturnKeyType::Route:
        return "route";
    case ReturnKeyType::Send:
        return "send";
    case ReturnKeyType::Done:
        return "done";
    case ReturnKeyType::EmergencyCall:
        return "emergency call";
    case ReturnKeyType::Continue:
        return "continue";
    case ReturnKeyType::Default:
        break;
    }
    return "return";
}

// Places a view (its frame's origin) at a point of the screen and draws it there.
void drawViewAt(cairo_t* context, const View& view, Point origin) {
    cairo_save(context);
    // Subtracting the frame's origin cancels it: a frame at (10, 20) sent to (0, 500) is shifted
    // by (-10, 480).
    cairo_translate(context, origin.x - view.frame().minX(), origin.y - view.frame().minY());
    ViewDrawing::drawView(context, view);
    cairo_restore(context);
}

void drawKeys(cairo_t* context, const Rect& frame, ReturnKeyType returnKeyType) {
    DrawingPrimitives::fillRect(context, frame, kBackgroundColor);
    for (const KeyboardLayout::Key& key : KeyboardLayout::keysInFrame(frame)) {
        const bool character = key.kind == KeyboardLayout::KeyKind::Character ||
                               key.kind == KeyboardLayout::KeyKind::Space;
        // The shadow is the key's own shape one unit lower, so it must come first: the key then
        // covers it but for a strip at the bottom.
        DrawingPrimitives::fillRect(context, key.frame.offsetBy(0, 1), kKeyShadowColor, kKeyRadius);
        DrawingPrimitives::fillRect(context, key.frame, character ? kKeyColor : kFunctionKeyColor,
                                    kKeyRadius);
        std::string label = key.label;
        double size = 16;
        if (key.kind == KeyboardLayout::KeyKind::Character) size = 22;
        // The layout labels this key with the blank it types, so the picture needs a word of its
        // own.
        if (key.kind == KeyboardLayout::KeyKind::Space) label = "space";
        if (key.kind == KeyboardLayout::KeyKind::Shift) label = "\u21e7";
        if (key.kind == KeyboardLayout::KeyKind::Delete) label = "\u232b";
        if (key.kind == KeyboardLayout::KeyKind::Return) label = returnLabel(returnKeyType);
        TextDrawing::drawString(
            context, label,
            {Font::systemFontOfSize(size), Color::blackColor(), TextAlignment::Center}, key.frame);
    }
}

} // namespace

void KeyboardDrawing::draw(cairo_t* context) {
    const KeyboardDriver& keyboard = KeyboardDriver::shared();
    if (!keyboard.isVisible()) return;
    const Rect frame = keyboard.frame();
    // A missing responder, or one that takes no text, gives null here, and each later use checks
    // for that.
    const auto input = std::dynamic_pointer_cast<TextInput>(keyboard.responder());
    const auto inputView = input ? input->inputView() : nullptr;
    if (inputView) {
        // An input view shown in a window of its own is drawn with that window.
        if (!inputView->window()) drawViewAt(context, *inputView, frame.origin);
    } else {
        drawKeys(context, frame,
                 input ? input->textInputTraits().returnKeyType : ReturnKeyType::Default);
    }
    // Its bottom edge meets the keyboard's top: with the keyboard at y 500, a 44-high accessory
    // starts at 456.
    if (const auto accessory = input ? input->inputAccessoryView() : nullptr)
        drawViewAt(context, *accessory, {frame.minX(), frame.minY() - accessory->frame().height()});
}

} // namespace platform
