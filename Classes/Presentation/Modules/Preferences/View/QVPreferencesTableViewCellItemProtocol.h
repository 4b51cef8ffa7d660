#pragma once

#include <memory>

class QVSetting;

// A preferences row standing for a setting or a section, found again by its code.
class QVPreferencesTableViewCellItemProtocol {
public:
    virtual ~QVPreferencesTableViewCellItemProtocol() = default;

    virtual std::shared_ptr<QVSetting> object() const = 0;
};
