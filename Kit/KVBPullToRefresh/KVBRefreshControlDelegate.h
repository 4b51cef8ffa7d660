#pragma once

class KVBRefreshControlProtocol;

// Told by a refresh control that it should stop: the scroll view that owns it.
class KVBRefreshControlDelegate {
public:
    virtual ~KVBRefreshControlDelegate() = default;

    virtual void refreshControlDidStopAnimatingAnimated(KVBRefreshControlProtocol& control,
                                                        bool animated) = 0;
};
