#pragma once

#include <memory>

class QVContentPagesPagingPlaceholderPresenter;

// The paging page fetches nothing.
class QVContentPagesPagingPlaceholderInteractor final {
public:
    std::weak_ptr<QVContentPagesPagingPlaceholderPresenter> output;
};
