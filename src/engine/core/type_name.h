// The name of a type as it is written in the source.
#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

std::string TypeName(const std::type_info& type);

} // namespace Engine
