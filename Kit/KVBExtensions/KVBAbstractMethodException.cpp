/*
 * Builds the exception from a runtime type, settling both of its texts at construction.
 */
#include "Kit/KVBExtensions/KVBAbstractMethodException.h"

#include "Kit/KVBExtensions/KVBClassName.h"

KVBAbstractMethodException::KVBAbstractMethodException(const std::type_info& type)
    : std::logic_error("This method should be overriden by subclass"),
      name_(KVBClassName(type) + " exception") {}
