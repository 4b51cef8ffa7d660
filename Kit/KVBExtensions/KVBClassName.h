#pragma once

#include <string>
#include <typeinfo>

// The class name as the developer wrote it, without namespaces, for the kit's messages.
std::string KVBClassName(const std::type_info& type);
// An object as the platform describes one: its class and address.
std::string KVBObjectDescription(const std::type_info& type, const void* address);
