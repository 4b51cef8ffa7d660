#pragma once

#include <functional>
#include <memory>
#include <string>

// One entry of a More sheet: the text shown and what runs when the member chooses it. The block's
// name is spelt `actoinBlock` on purpose: every screen that builds entries calls it so.
class QVActionSheetAction {
public:
    using ActionBlock = std::function<void()>;

    static std::shared_ptr<QVActionSheetAction> actionWithTitleAndActionBlock(std::string title,
                                                                              ActionBlock block);

    std::string title;
    // May be empty: the entry is listed and only closes the sheet.
    ActionBlock actoinBlock;
};
