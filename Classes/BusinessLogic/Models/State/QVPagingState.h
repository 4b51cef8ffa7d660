#pragma once

#include <cstdint>
#include <memory>

class QVPaging;

// The paging state that list screens share.
class QVPagingState {
public:
    virtual ~QVPagingState() = default;
    virtual std::shared_ptr<QVPaging> paging() const = 0;
    virtual void setPaging(std::shared_ptr<QVPaging> paging) = 0;
    virtual int64_t pageCount() const = 0;
    virtual bool isLastPage() const = 0;
};
