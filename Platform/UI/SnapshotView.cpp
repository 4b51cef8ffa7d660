/*
 * Stands in for another view with that view's dump line as text, which it quotes after its own
 * description.
 */
#include "Platform/UI/SnapshotView.h"

#include "Platform/UI/DumpText.h"

namespace platform {

SnapshotView::SnapshotView(const Rect& frame, std::string source)
    : View(frame), source_(std::move(source)) {
    setUserInteractionEnabled(false);
}

std::string SnapshotView::describe() const {
    return View::describe() + " of=" + DumpText::quoted(source_);
}

} // namespace platform
