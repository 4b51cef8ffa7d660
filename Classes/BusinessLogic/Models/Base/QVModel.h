#pragma once

#include "Classes/BusinessLogic/Models/QVModelClasses.h"

class ObjectMapping;

// The base every data class derives through, naming itself and its base class:
//
//     class QVFeedObject : public QVModel<QVFeedObject, QVBaseObject> { ... };
//
// It answers mapping() with the class's objectMapping(), or with the inherited one when the class
// adds no entries, and it refuses to compile a class missing from its list of classes (by default
// QVModelClasses), which every binary registers before the first archive is read.
template <class Derived, class Base, class ClassList = QVModelClasses> class QVModel : public Base {
    static_assert(ClassList::template contains<Derived>,
                  "list the class in QVModelClasses, so that every binary can rebuild it");

public:
    const ObjectMapping& mapping() const override { return Derived::objectMapping(); }
};
