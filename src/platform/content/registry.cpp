// The component registry; filled by static initialisers before main.
#include "platform/content/registry.hpp"

#include <algorithm>

namespace sw {
namespace {
// Being local to the function, the list is built on first use, so registrations from other source
// files work in whatever order their initialisers run. Each entry is allocated on its own, so
// references from Register survive growth of the vector.
std::vector<std::unique_ptr<ComponentType>>& Types() {
  static std::vector<std::unique_ptr<ComponentType>> types;
  return types;
}
std::vector<const std::type_info*>& CodeUses() {
  static std::vector<const std::type_info*> uses;
  return uses;
}
}  // namespace

ComponentType& ComponentRegistry::Register(std::string_view qualifiedName, const std::type_info& type,
                                           std::unique_ptr<Component> (*create)(), bool (*isA)(const Component&)) {
  // Content names a type without its namespaces.
  size_t colon = qualifiedName.rfind("::");
  std::string name(colon == std::string_view::npos ? qualifiedName : qualifiedName.substr(colon + 2));
  auto t = std::make_unique<ComponentType>(ComponentType{name, &type, create});
  t->isA = isA;
  auto& uses = CodeUses();
  // Code may have marked the type before it was registered; such marks wait in CodeUses and are
  // picked up here.
  t->usedByCode = std::any_of(uses.begin(), uses.end(), [&](auto* u) { return *u == type; });
  Types().push_back(std::move(t));
  return *Types().back();
}

ComponentType* ComponentRegistry::Find(std::string_view name) {
  for (auto& t : Types())
    if (t->name == name) return t.get();
  return nullptr;
}

ComponentType* ComponentRegistry::Find(const std::type_info& type) {
  // Compares the type_info objects by value, as one type may have several at different addresses.
  for (auto& t : Types())
    if (*t->type == type) return t.get();
  return nullptr;
}

const std::vector<std::unique_ptr<ComponentType>>& ComponentRegistry::All() { return Types(); }

bool MarkComponentUsedByCode(const std::type_info& type) { return ComponentRegistry::MarkUsedByCode(type); }

// Sets the flag on a type already registered and also remembers the mark for one still to come, so
// either order works.
bool ComponentRegistry::MarkUsedByCode(const std::type_info& type) {
  if (ComponentType* t = Find(type)) t->usedByCode = true;
  CodeUses().push_back(&type);
  return true;
}

}  // namespace sw
