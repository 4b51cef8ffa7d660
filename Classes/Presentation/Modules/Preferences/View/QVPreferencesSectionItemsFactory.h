/*
 * Declares the step between the settings sections and the table's own sections, which it merges
 * into one.
 */
#pragma once

#include <memory>
#include <vector>

class KVBTableViewSectionItemProtocol;
class QVPreferencesCellItemsFactory;
class QVPreferencesViewOutput;
class QVSettingsSection;

// The whole list as one table section.
class QVPreferencesSectionItemsFactory {
public:
    std::shared_ptr<QVPreferencesViewOutput> output;
    // Makes the rows, spacers and titles included; set it before asking for section items.
    std::shared_ptr<QVPreferencesCellItemsFactory> cellItemsFactory;

    std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>
    sectionItemsForObjects(const std::vector<std::shared_ptr<QVSettingsSection>>& sections);
};
