#pragma once

#include "Platform/UI/Point.h"

#include <string>

// Something on screen a finger can tap, and where.
struct TapTarget {
    enum class Order {
        // Tapped in the order found.
        Normal,
        // Changes what the member has (deletes, leaves, blocks): tapped after the rest of its
        // screen.
        Destructive,
        // Ends the session: tapped once the rest of the exploration is done.
        SignOut,
    };

    // "button 'Save'", "row 'Ann Ray'", "tab 'Contacts'", "bar item iconTopDone"; unique on its
    // screen ("#2" for a second target of the same name).
    std::string name;
    // In screen points.
    platform::Point point;
    Order order = Order::Normal;
    // A tab of the tab bar: its screen is another shard's.
    bool tab = false;
    // Not a tap: a finger drags the list in the middle of the screen up by most of a screen, so
    // that the rows below come into sight.
    bool scroll = false;
};
