#pragma once

#include "Classes/BusinessLogic/Models/State/QVPagingState.h"

#include <optional>
#include <string>

// The base of every screen module's state.
class QVBaseState : public QVPagingState {
public:
    bool isLoading = false;
    std::optional<std::string> uniqueID;

    // Until a paging is set, each read answers a new paging with its initial values, which is
    // not kept: changes to it are lost unless it is set.
    std::shared_ptr<QVPaging> paging() const override;
    void setPaging(std::shared_ptr<QVPaging> paging) override { paging_ = std::move(paging); }
    int64_t pageCount() const override;
    bool isLastPage() const override;

private:
    std::shared_ptr<QVPaging> paging_;
};
