// Marks component types that code names, for the content check's list of registered components that nothing
// uses. Instantiating kUsedByCode<T> anywhere records T before main.
#pragma once

#include <typeinfo>

namespace sw {

bool MarkComponentUsedByCode(const std::type_info& type);

template <class T>
inline const bool kUsedByCode = MarkComponentUsedByCode(typeid(T));

}  // namespace sw
