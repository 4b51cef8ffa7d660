#pragma once

// The rows of the debug options, as their selections.
class QVDebugOptionsDataDisplayManagerInput {
public:
    virtual ~QVDebugOptionsDataDisplayManagerInput() = default;

    virtual void didSelectTestFeedData() = 0;
    virtual void didSelectLiveFeedData() = 0;
    virtual void didSelectActualVersion() = 0;
    virtual void didSelectVersionUpdateRequired() = 0;
    virtual void didSelectVersionUpdateAvailable() = 0;
};
