/*
 * Walks the view tree depth first, each call adding its lines to one shared string. Pending layout
 * runs before the walk, so the text shows the views as laid out.
 */
#include "Platform/UI/ScreenDump.h"

#include "Platform/Foundation/QVAssert.h"
#include "Platform/UI/View.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/WindowStack.h"

namespace platform {

namespace {

void append(std::string& out, const View& view, int depth) {
    if (view.isHidden()) return;
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += view.describe();
    out += '\n';
    for (const auto& subview : view.dumpedSubviews())
        append(out, *subview, depth + 1);
}

} // namespace

std::string ScreenDump::dump() {
    QV_ASSERT_MAIN_THREAD();
    WindowStack::shared().layoutVisibleWindows();
    std::string out;
    for (const auto& window : WindowStack::shared().windows())
        append(out, *window, 0);
    return out;
}

std::string ScreenDump::dumpView(const std::shared_ptr<View>& view) {
    QV_ASSERT_MAIN_THREAD();
    std::string out;
    // A null view gives an empty string. Otherwise the view is printed unindented, at depth 0,
    // however deep it sits in its window.
    if (!view) return out;
    view->layoutIfNeeded();
    append(out, *view, 0);
    return out;
}

} // namespace platform
