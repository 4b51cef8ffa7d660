#pragma once

#include <memory>
#include <vector>

class KVBPickerViewCellItemProtocol;
class KVBPickerViewComponentItemProtocol;
class QVPreferencesViewOutput;
class QVTextSetting;

// The wheel of a choice setting: one column of its acceptable values in the server's order;
// turning to one tells the presenter.
class QVPreferencesPickerComponentsFactory {
public:
    std::shared_ptr<QVPreferencesViewOutput> output;

    static std::vector<std::shared_ptr<KVBPickerViewCellItemProtocol>>
    cellItemsForTextSetting(const std::shared_ptr<QVTextSetting>& setting,
                            const std::shared_ptr<QVPreferencesViewOutput>& output);
    std::vector<std::shared_ptr<KVBPickerViewComponentItemProtocol>>
    componentItemsForTextSetting(const std::shared_ptr<QVTextSetting>& setting);
};
