#pragma once

// Adds the item of a push notification to the member's bookmarks when the member picks its
// Bookmark action; one shared instance.
class QVBookmarkPushActionHandlerService {
public:
    virtual ~QVBookmarkPushActionHandlerService() = default;

    // From here on the Bookmark action reaches this handler.
    virtual void startListenPushActions() = 0;
    virtual void stopListen() = 0;
};
