#pragma once

#include "Classes/Presentation/Protocols/QVSubmoduleInput.h"

#include <memory>
#include <vector>

class KVBTableViewSectionItem;
class QVInfo;

// An information section: the title "ADDITIONAL INFO" and a row per name and value pair. A tapped
// pair goes to the host.
class QVInfoModuleInput : public QVSubmoduleInput {
public:
    virtual void configureModule() = 0;
    virtual std::shared_ptr<KVBTableViewSectionItem>
    sectionItemWithCellItemsFromObjects(const std::vector<std::shared_ptr<QVInfo>>& pairs) = 0;
};
