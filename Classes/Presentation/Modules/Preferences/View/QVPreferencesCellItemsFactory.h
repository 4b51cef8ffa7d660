#pragma once

#include <memory>
#include <vector>

class KVBTableViewCellItemProtocol;
class QVPreferencesViewOutput;
class QVSettingsSection;

// The rows of the settings: per section a spacer and its title, then a row per on/off or choice
// setting; one more spacer at the end.
class QVPreferencesCellItemsFactory
    : public std::enable_shared_from_this<QVPreferencesCellItemsFactory> {
public:
    static constexpr double kSpacerHeight = 20;

    std::shared_ptr<QVPreferencesViewOutput> output;

    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
    cellItemsFromObjects(const std::vector<std::shared_ptr<QVSettingsSection>>& sections);
};
