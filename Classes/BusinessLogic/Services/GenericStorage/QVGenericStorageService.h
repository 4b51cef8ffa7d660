#pragma once

#include "Classes/BusinessLogic/Services/ContentStorage/QVContentStorage.h"

// A list a screen fills itself just before it opens the content pager on it. It answers at once
// and has no next chunk.
class QVGenericStorageService : public QVContentStorage {
public:
    virtual const ContentObjects& objects() const = 0;
    virtual void setObjects(ContentObjects objects) = 0;
};
