#pragma once

class KVBSnacksWindow;

// Told when the snack-bar window's last bar has left the screen.
class KVBSnacksWindowDelegate {
public:
    virtual ~KVBSnacksWindowDelegate() = default;

    virtual void snacksWindowDidHideLastSnackBar([[maybe_unused]] KVBSnacksWindow& window) {}
};
