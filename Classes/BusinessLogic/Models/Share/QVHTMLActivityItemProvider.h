#pragma once

#include "Classes/BusinessLogic/Models/Share/QVActivityItemProvider.h"

#include <memory>

class QVShareInfo;

// The mail's HTML body and subject; nothing for any other channel.
class QVHTMLActivityItemProvider : public QVActivityItemProvider {
public:
    explicit QVHTMLActivityItemProvider(std::shared_ptr<QVShareInfo> info);

    std::shared_ptr<QVShareInfo> shareInfo;

    std::optional<QVActivityItem> itemForActivityType(std::string_view activityType) const override;
    std::optional<std::string> subjectForActivityType(std::string_view activityType) const override;
};
