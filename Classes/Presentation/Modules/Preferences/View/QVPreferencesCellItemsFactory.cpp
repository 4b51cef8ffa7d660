/*
 * Turns settings sections into one flat list of table rows and ties the taps on them to the
 * output. Spacers and titles separate the sections, and a setting's runtime type picks its row: a
 * switch row for QVBoolSetting, a picker row for QVTextSetting. The blocks hold the factory weakly
 * and look up its output when they run, so an output assigned after the rows were built is still
 * reached.
 */
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesCellItemsFactory.h"

#include "Classes/BusinessLogic/Models/Settings/QVBoolSetting.h"
#include "Classes/BusinessLogic/Models/Settings/QVSettingsSection.h"
#include "Classes/BusinessLogic/Models/Settings/QVTextSetting.h"
#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesPickerTableViewCellItem.h"
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesSwitchTableViewCellItem.h"
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesTitleTableViewCellItem.h"
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesViewOutput.h"
#include "Platform/UI/TableView.h"

namespace {

std::shared_ptr<QVFeedSpacerTableViewCellItem> preferencesSpacer() {
    auto spacer = std::make_shared<QVFeedSpacerTableViewCellItem>();
    spacer->height = QVPreferencesCellItemsFactory::kSpacerHeight;
    return spacer;
}

} // namespace

// A first section with two settings and a second with one give eight rows: spacer, title, two
// settings, spacer, title, one setting, spacer. The second section's setting is therefore row 6.
std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
QVPreferencesCellItemsFactory::cellItemsFromObjects(
    const std::vector<std::shared_ptr<QVSettingsSection>>& sections) {
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>> rows;
    // The factory has to be owned by a shared_ptr; otherwise this pointer is empty and the taps
    // reach nobody.
    std::weak_ptr<QVPreferencesCellItemsFactory> weak = weak_from_this();
    for (const auto& section : sections) {
        if (!section) continue;
        rows.push_back(preferencesSpacer());
        auto title = std::make_shared<QVPreferencesTitleTableViewCellItem>();
        title->section = section;
        rows.push_back(title);
        // Unset settings count as an empty list, which leaves the section with its spacer and
        // title. The vector that value_or returns is a temporary, kept alive by the loop.
        for (const auto& setting :
             section->settings.value_or(std::vector<std::shared_ptr<QVSetting>>{})) {
            // A null setting, or one of another type, fails both casts and gets no row.
            if (auto onOff = std::dynamic_pointer_cast<QVBoolSetting>(setting)) {
                auto row = std::make_shared<QVPreferencesSwitchTableViewCellItem>();
                row->setting = onOff;
                // The block reports the selection and leaves the setting's value alone; changing
                // it is up to the output.
                row->itemDidSelectBlock = [weak, onOff](platform::TableView&,
                                                        const platform::IndexPath&) {
                    auto self = weak.lock();
                    if (self && self->output) self->output->didSelectBoolSetting(onOff);
                };
                row->itemDidDeselectBlock = [weak, onOff](platform::TableView&,
                                                          const platform::IndexPath&) {
                    auto self = weak.lock();
                    if (self && self->output) self->output->didDeselectBoolSetting(onOff);
                };
                rows.push_back(row);
            } else if (auto choice = std::dynamic_pointer_cast<QVTextSetting>(setting)) {
                auto row = std::make_shared<QVPreferencesPickerTableViewCellItem>();
                row->setting = choice;
                row->itemDidSelectBlock = [weak, choice](platform::TableView& tableView,
                                                         const platform::IndexPath& indexPath) {
                    // The table allows several selected rows, so a picker row left selected would
                    // take the next tap as a deselection, for which it has no block, and the
                    // picker would not open again.
                    tableView.deselectRowAtIndexPathAnimated(indexPath, true);
                    auto self = weak.lock();
                    if (self && self->output) self->output->didSelectTextSetting(choice);
                };
                rows.push_back(row);
            }
        }
    }
    rows.push_back(preferencesSpacer());
    return rows;
}
