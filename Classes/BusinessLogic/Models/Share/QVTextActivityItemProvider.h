#pragma once

#include "Classes/BusinessLogic/Models/Share/QVActivityItemProvider.h"

#include <memory>

class QVShareInfo;

// The text of the share item written for the chosen channel; nothing for mail.
class QVTextActivityItemProvider : public QVActivityItemProvider {
public:
    explicit QVTextActivityItemProvider(std::shared_ptr<QVShareInfo> info);

    std::shared_ptr<QVShareInfo> shareInfo;

    std::optional<QVActivityItem> itemForActivityType(std::string_view activityType) const override;
};
