#pragma once

namespace platform {

// How text that does not fit is wrapped or cut. Every mode wraps lines at word boundaries
// except CharWrap; the modes differ in what happens to the last line that has more text than
// it can show.
enum class LineBreakMode { WordWrap, CharWrap, Clip, TruncateHead, TruncateTail, TruncateMiddle };

} // namespace platform
