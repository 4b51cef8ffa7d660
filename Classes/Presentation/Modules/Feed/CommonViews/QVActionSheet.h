#pragma once

#include <memory>
#include <vector>

class QVActionSheetAction;

// A More sheet: one button for each entry, in order, and "Cancel", shown in the alert window.
class QVActionSheet final {
public:
    static void showWithActions(const std::vector<std::shared_ptr<QVActionSheetAction>>& actions);
};
