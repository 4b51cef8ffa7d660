#pragma once

// The documents section asks nothing of services: its interactor has no operations.
class QVDocumentsInteractorInput {
public:
    virtual ~QVDocumentsInteractorInput() = default;
};
