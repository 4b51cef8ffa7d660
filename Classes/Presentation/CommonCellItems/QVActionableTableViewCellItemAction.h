#pragma once

// The six swipe buttons of a content row (Chat is the Discuss button) and the two ways of
// dragging it sideways.
enum class QVActionableTableViewCellItemAction {
    Share,
    Bookmark,
    Chat,
    Report,
    Downvote,
    More,
    SwipeRight,
    SwipeLeft,
};
