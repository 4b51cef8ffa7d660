/*
 * Wraps the rows of all settings sections in a single table section, so a setting's index path has
 * section 0 and differs in its row. A cell items factory is required.
 */
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesSectionItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>
QVPreferencesSectionItemsFactory::sectionItemsForObjects(
    const std::vector<std::shared_ptr<QVSettingsSection>>& sections) {
    return {std::make_shared<KVBTableViewSectionItem>(
        QVRequired(*this, cellItemsFactory, "cellItemsFactory").cellItemsFromObjects(sections))};
}
