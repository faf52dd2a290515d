// Calls that content names (a button's click, an animation event, a slider's change) and listeners that code
// adds. Content names a registered action of a component on a target object:
//
//   <Button onClick="Panels/Shop.Open; Close"/>        SW_ACTION(ShopPanel, Open);
//
// "Path.Action(argument)" calls Action on the first component of the object at Path that has it; a bare
// "Action" looks on the event's own object. An action takes no argument, or one text.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/content/fields.hpp"
#include "platform/core/ref.hpp"

namespace sw {

class Component;
class Object;

struct ActionInfo {
  std::string name;
  bool (*accepts)(Component*);
  std::function<void(Component&, const std::string& argument)> call;
};

class ActionRegistry {
 public:
  static void Register(ActionInfo info);
  // The action of that name on the first component of `object` that has one, and that component.
  static const ActionInfo* Find(Object& object, std::string_view name, Component** target);
  static bool Exists(std::string_view name);
};

// Each registration keeps its own method, so two actions of one class with the same signature stay apart.
template <class T>
bool RegisterAction(std::string_view name, void (T::*method)()) {
  ActionRegistry::Register({std::string(name), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; },
                            [method](Component& c, const std::string&) { (dynamic_cast<T&>(c).*method)(); }});
  return true;
}
template <class T>
bool RegisterAction(std::string_view name, void (T::*method)(const std::string&)) {
  ActionRegistry::Register({std::string(name), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; },
                            [method](Component& c, const std::string& arg) { (dynamic_cast<T&>(c).*method)(arg); }});
  return true;
}

class Event {
 public:
  // Runs the content's calls in order, then the code listeners whose owners still live.
  void Invoke();
  // Adds a listener that is dropped when `owner` is destroyed.
  template <class Owner>
  void AddListener(const Owner& owner, std::function<void()> listener) {
    listeners_.push_back({OwnerToken(owner), std::move(listener)});
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t callCount() const { return calls_.size(); }

  struct Call {
    std::string path;  // as written; empty for the event's own object
    std::string action;
    std::string argument;
    Ref<Object> target;
  };
  const std::vector<Call>& calls() const { return calls_; }

 private:
  friend struct FieldTraits<Event>;
  struct Listener {
    OwnerToken owner;
    std::function<void()> call;
  };
  std::vector<Call> calls_;
  std::vector<Listener> listeners_;
};

template <>
struct FieldTraits<Event> {
  static const FieldType& Type();
};

}  // namespace sw

#define SW_ACTION(Type, Method) \
  [[maybe_unused]] static const bool SW_CONCAT(kAction_, __LINE__) = ::sw::RegisterAction<Type>(#Method, &Type::Method)
