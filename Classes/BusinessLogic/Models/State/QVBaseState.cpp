/*
 * Supplies the default paging and page size of screen states.
 */
#include "Classes/BusinessLogic/Models/State/QVBaseState.h"

#include "Classes/BusinessLogic/Models/Paging/QVPaging.h"

std::shared_ptr<QVPaging> QVBaseState::paging() const {
    return paging_ ? paging_ : std::make_shared<QVPaging>();
}

int64_t QVBaseState::pageCount() const {
    return QVPaging::kPageSize;
}

// A full page never counts as the last, even if nothing follows it.
bool QVBaseState::isLastPage() const {
    return paging()->count < pageCount();
}
