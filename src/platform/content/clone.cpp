// Cloning by field descriptions.
#include "platform/content/clone.hpp"

#include <unordered_map>

#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/errors.hpp"
#include "platform/core/world.hpp"

namespace sw {
namespace {

struct Item {
  void* value;
  const FieldType* type;
};

// Lists the described fields as pointer and type, in the order Describe visits them. The pointers
// are good only as long as the described value stays where it is.
class Collector : public Fields {
 public:
  std::vector<Item> items;

 protected:
  void Visit(std::string_view, void* value, const FieldType& type, unsigned) override {
    items.push_back({value, &type});
  }
};

// Maps references while fields are copied: a target inside the source becomes its copy, one
// outside it stays as it is. The maps must be complete before the first field is copied.
class CloneContext : public FieldContext {
 public:
  std::unordered_map<Object*, Object*> objects;
  std::unordered_map<Component*, Component*> components;
  void DeferReference(std::string_view, void*, bool (*)(void*, Object*)) override {}
  Object* MapObject(Object* o) override {
    auto it = objects.find(o);
    return it == objects.end() ? o : it->second;
  }
  Component* MapComponent(Component* c) override {
    auto it = components.find(c);
    return it == components.end() ? c : it->second;
  }
};

void CopyValue(void* dst, void* src, const FieldType& type, FieldContext& ctx);

// Pairs the fields of both sides by position, not by name, so both must describe the same fields
// in the same order. If one side lists fewer, the extra fields of the other are left alone.
void CopyRecord(void* dst, void* src, void (*describe)(void*, Fields&), FieldContext& ctx) {
  Collector from, to;
  describe(src, from);
  describe(dst, to);
  for (size_t i = 0; i < from.items.size() && i < to.items.size(); ++i)
    CopyValue(to.items[i].value, from.items[i].value, *from.items[i].type, ctx);
}

void CopyValue(void* dst, void* src, const FieldType& type, FieldContext& ctx) {
  switch (type.shape) {
    case FieldShape::Value:
      // A type's own copy goes first because it can map references through ctx; the trip through
      // text is the fallback. A value with neither is left unchanged.
      if (type.copy)
        type.copy(dst, src, ctx);
      else if (type.parse && type.format)
        type.parse(type.format(src), dst, ctx);
      return;
    case FieldShape::Record:
      return CopyRecord(dst, src, type.describe, ctx);
    case FieldShape::List: {
      size_t n = type.size(src);
      // Resized before the loop, so that at(dst, i) has an element to return for each i.
      type.resize(dst, n);
      for (size_t i = 0; i < n; ++i) CopyValue(type.at(dst, i), type.at(src, i), *type.element, ctx);
      return;
    }
  }
}

void DescribeComponent(void* c, Fields& f) { static_cast<Component*>(c)->Describe(f); }

struct Pair {
  Component* from;
  Component* to;
};

// Builds the shape of the copy and fills the maps and `pairs`, but copies no component fields.
// Those wait for the second pass in Clone, since a field may refer to a child that has no copy
// yet.
void CopyTree(Object& src, Object& dst, CloneContext& ctx, std::vector<Pair>& pairs) {
  World& world = World::Get();
  ctx.objects[&src] = &dst;
  dst.SetTag(src.tag());
  dst.SetLayer(src.layer());
  for (auto& c : src.components()) {
    const ComponentType* type = c->type() ? c->type() : ComponentRegistry::Find(typeid(*c));
    if (!type) throw EngineError(src.Path() + ": cannot copy unregistered component " + c->typeName());
    // Attached first, then switched: the copy is built inactive, so neither runs a hook.
    Component& copy = dst.Attach(type->create());
    copy.SetEnabled(c->enabled());
    ctx.components[c.get()] = &copy;
    pairs.push_back({c.get(), &copy});
  }
  for (Transform* child : src.transform().children()) {
    Object& s = child->object();
    // The child takes its own active flag at once, yet stays inactive in the hierarchy while the
    // root is off.
    Object& d = world.CreateIn(dst.scene(), s.name(), &dst.transform(), s.activeSelf());
    d.transform().SetLocalScale(child->localScale());
    d.transform().SetLocalPose(child->localPosition(), child->localRotation());
    CopyTree(s, d, ctx, pairs);
  }
}

}  // namespace

void CopyComponentFields(Component& from, Component& to) {
  // The maps stay empty here, so the context hands every reference back unchanged.
  CloneContext ctx;
  CopyRecord(&to, &from, &DescribeComponent, ctx);
}

Object& Clone(Object& source, const ClonePlacement& at) {
  World& world = World::Get();
  Scene& scene = at.scene ? *at.scene : at.parent ? at.parent->object().scene() : world.activeScene();
  // Built inactive, so nothing wakes before every field is in place.
  Object& root = world.CreateIn(scene, source.name(), at.parent, false);
  root.transform().SetLocalScale(source.transform().localScale());
  if (at.setPose)
    root.transform().SetPose(at.position, at.rotation);
  else
    root.transform().SetLocalPose(source.transform().localPosition(), source.transform().localRotation());
  CloneContext ctx;
  std::vector<Pair> pairs;
  CopyTree(source, root, ctx, pairs);
  for (auto& p : pairs) CopyRecord(p.to, p.from, &DescribeComponent, ctx);
  // The source's own flag is not used for the root; at.active decides.
  root.SetActive(at.active);
  return root;
}

}  // namespace sw
