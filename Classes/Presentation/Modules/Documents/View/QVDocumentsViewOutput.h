/*
 * Declares how the view hands a tapped row's document to the presenter.
 */
#pragma once

#include <memory>

class QVDocument;

class QVDocumentsViewOutput {
public:
    virtual ~QVDocumentsViewOutput() = default;

    virtual void viewDidSelectCellWithObject(const std::shared_ptr<QVDocument>& document) = 0;
};
