#pragma once

#include "Platform/Foundation/URL.h"

class QVEventInfoTableViewCell;

// Told of a link tapped in an HTML row.
class QVEventInfoTableViewCellDelegate {
public:
    virtual ~QVEventInfoTableViewCellDelegate() = default;

    virtual void eventInfoTableViewCellDidSelectLinkWithURL(QVEventInfoTableViewCell& cell,
                                                            const platform::URL& url) = 0;
};
