// Registered actions and the events that call them.
#include "platform/content/event.hpp"

#include <algorithm>

#include "platform/core/component.hpp"
#include "platform/core/errors.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"

namespace sw {
namespace {

std::vector<ActionInfo>& Actions() {
  static std::vector<ActionInfo> actions;
  return actions;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// "Path/To.Action(arg)" → path, action, argument. The action is the part after the last dot outside the
// argument, so object names may hold dots only before it.
Event::Call ParseCall(std::string_view text) {
  Event::Call call;
  text = Trim(text);
  size_t open = text.find('(');
  if (open != std::string_view::npos) {
    if (text.back() != ')') throw EngineError("expected \")\" closing the argument of \"" + std::string(text) + "\"");
    call.argument = std::string(text.substr(open + 1, text.size() - open - 2));
    text = Trim(text.substr(0, open));
  }
  size_t dot = text.rfind('.');
  call.action = std::string(dot == std::string_view::npos ? text : text.substr(dot + 1));
  if (dot != std::string_view::npos) call.path = std::string(text.substr(0, dot));
  if (call.action.empty()) throw EngineError("expected an action name in \"" + std::string(text) + "\"");
  if (!ActionRegistry::Exists(call.action)) throw EngineError("unknown action \"" + call.action + "\"");
  return call;
}

bool BindCall(void* ref, Object* target) {
  auto& call = *static_cast<Event::Call*>(ref);
  if (!target) return false;
  Component* c = nullptr;
  if (!ActionRegistry::Find(*target, call.action, &c)) return false;
  call.target = Ref<Object>(*target);
  return true;
}

}  // namespace

void ActionRegistry::Register(ActionInfo info) { Actions().push_back(std::move(info)); }

const ActionInfo* ActionRegistry::Find(Object& object, std::string_view name, Component** target) {
  for (auto& c : object.components())
    for (auto& a : Actions())
      if (a.name == name && a.accepts(c.get())) {
        *target = c.get();
        return &a;
      }
  return nullptr;
}

bool ActionRegistry::Exists(std::string_view name) {
  return std::any_of(Actions().begin(), Actions().end(), [&](auto& a) { return a.name == name; });
}

void Event::Invoke() {
  // Calls may destroy their targets or this event's owner; iterate by index over copies of what is needed.
  for (size_t i = 0; i < calls_.size(); ++i) {
    Object* target = calls_[i].target.get();
    if (!target) continue;
    Component* c = nullptr;
    const ActionInfo* action = ActionRegistry::Find(*target, calls_[i].action, &c);
    if (!action || !c->isActiveAndEnabled()) continue;
    std::string argument = calls_[i].argument;
    World::Guard(*c, calls_[i].action.c_str(), [&] { action->call(*c, argument); });
  }
  std::erase_if(listeners_, [](const Listener& l) { return !l.owner.Alive(); });
  for (size_t i = 0; i < listeners_.size(); ++i) {
    if (!listeners_[i].owner.Alive()) continue;
    Listener listener = listeners_[i];  // a listener may clear the list
    try {
      listener.call();
    } catch (const std::exception& e) {
      ReportCallbackError(listener.owner.Path(), "event listener", e.what());
    }
  }
}

const FieldType& FieldTraits<Event>::Type() {
  static const FieldType t{.shape = FieldShape::Value,
                           .kind = FieldKind::Text,
                           .parse =
                               [](std::string_view text, void* v, FieldContext& ctx) {
                                 auto& e = *static_cast<Event*>(v);
                                 e.calls_.clear();
                                 size_t count = text.empty() ? 0 : std::count(text.begin(), text.end(), ';') + 1;
                                 e.calls_.reserve(count);  // deferred bindings keep pointers into the list
                                 size_t start = 0;
                                 while (start <= text.size() && count) {
                                   size_t end = text.find(';', start);
                                   if (end == std::string_view::npos) end = text.size();
                                   if (!Trim(text.substr(start, end - start)).empty()) {
                                     e.calls_.push_back(ParseCall(text.substr(start, end - start)));
                                     Event::Call& call = e.calls_.back();
                                     ctx.DeferReference(call.path.empty() ? "." : call.path, &call, &BindCall);
                                   }
                                   start = end + 1;
                                 }
                               },
                           .format =
                               [](const void* v) {
                                 std::string out;
                                 for (auto& c : static_cast<const Event*>(v)->calls_) {
                                   if (!out.empty()) out += "; ";
                                   out += (c.path.empty() ? "" : c.path + ".") + c.action;
                                   if (!c.argument.empty()) out += "(" + c.argument + ")";
                                 }
                                 return out;
                               },
                           .copy =
                               [](void* dst, const void* src, FieldContext& ctx) {
                                 // Content calls copy with their targets mapped into the clone; code listeners stay
                                 // behind.
                                 auto& d = *static_cast<Event*>(dst);
                                 d.calls_ = static_cast<const Event*>(src)->calls_;
                                 for (auto& c : d.calls_)
                                   if (Object* o = c.target.get()) c.target = Ref<Object>(ctx.MapObject(o));
                               },
                           .reference = true};
  return t;
}

}  // namespace sw
