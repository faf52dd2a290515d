// Transform arithmetic and hierarchy edits.
#include "platform/core/transform.hpp"

#include <algorithm>

#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/world.hpp"

namespace sw {

// A Transform has no anchor of its own; it lends its object's, so a Ref to it turns empty when the
// object goes.
const AnchorPtr& AnchorOf(const Transform& t) { return t.object().anchor(); }

void Transform::MarkDirty() {
  // A dirty leaf has nothing left to pass on; a dirty node with children still walks down to them.
  if (dirty_ && children_.empty()) return;
  dirty_ = true;
  for (Transform* c : children_) c->MarkDirty();
}

void Transform::SetLocalPosition(Vec2 p) {
  position_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(float degrees) {
  angle_ = NormalizeAngle(degrees);
  turn_ = Affine::Pose({}, angle_, {1, 1});
  MarkDirty();
}
void Transform::SetLocalScale(Vec2 s) {
  scale_ = s;
  MarkDirty();
}
void Transform::SetLocalPose(Vec2 p, float degrees) {
  position_ = p;
  angle_ = NormalizeAngle(degrees);
  turn_ = Affine::Pose({}, angle_, {1, 1});
  MarkDirty();
}

const Affine& Transform::World() const {
  if (dirty_) {
    // The turn is kept from the last change of angle, so moving needs no sine or cosine.
    Affine local{turn_.a * scale_.x, turn_.b * scale_.x, turn_.c * scale_.y,
                 turn_.d * scale_.y, position_.x,        position_.y};
    // Calling the parent's World brings stale ancestors up to date first, so the chain is rebuilt
    // from the top, and only where it is dirty.
    world_ = parent_ ? parent_->World() * local : local;
    dirty_ = false;
  }
  return world_;
}

Vec2 Transform::WorldAxis(Vec2 axis) const { return World().ApplyVector(axis).Normalized(); }

float Transform::rotation() const { return parent_ ? WorldAxis({0, 1}).Angle() : angle_; }

Vec2 Transform::lossyScale() const {
  // The lengths of the matrix columns lose their signs; a mirrored matrix puts the minus on x,
  // whichever axis was flipped. A root scaled (2, -3) reads back (-2, 3), and (-2, -3) reads back
  // (2, 3).
  const Affine& m = World();
  Vec2 s{Vec2{m.a, m.b}.Length(), Vec2{m.c, m.d}.Length()};
  if (m.Determinant() < 0) s.x = -s.x;
  return s;
}

void Transform::SetPosition(Vec2 p) { SetLocalPosition(parent_ ? parent_->World().Inverse().Apply(p) : p); }

void Transform::SetRotation(float degrees) {
  if (!parent_) return SetLocalRotation(degrees);
  // Solve in the parent's frame, so a mirrored parent turns its children the right way.
  Vec2 local = parent_->World().Inverse().ApplyVector(Vec2::FromAngle(degrees));
  SetLocalRotation(local.Angle());
}

void Transform::SetPose(Vec2 p, float degrees) {
  SetPosition(p);
  SetRotation(degrees);
}

Transform& Transform::child(int index) const { return *At(children_, index); }

int Transform::siblingIndex() const {
  if (parent_) {
    const auto& list = parent_->children_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
  }
  const auto& roots = owner_->scene().roots();
  return static_cast<int>(std::find(roots.begin(), roots.end(), owner_) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto move = [&](auto& list, auto* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the item is out, so size() is the last place: moving A to 2 in A B C D gives B
    // C A D, and an index of 3 or more puts it at the end.
    index = Clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
    World::StructureChanged();
  };
  if (parent_)
    move(parent_->children_, this);
  else
    move(owner_->scene_->roots_, owner_);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // The walk begins at this transform, so it counts as its own child; SetParent relies on that to
  // refuse a transform as its own parent.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  World::StructureChanged();
  if (parent && parent->IsChildOf(*this)) throw EngineError(owner_->Path() + " cannot be its own descendant");
  // The world pose is read while the old parent is still linked, as all three values depend on it.
  Vec2 p = position();
  float r = rotation();
  Vec2 s = lossyScale();

  if (parent_) {
    auto& list = parent_->children_;
    list.erase(std::find(list.begin(), list.end(), this));
  } else {
    auto& roots = owner_->scene_->roots_;
    roots.erase(std::find(roots.begin(), roots.end(), owner_));
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    // A child lives in its parent's scene.
    if (owner_->scene_ != parent_->owner_->scene_) {
      Scene* scene = parent_->owner_->scene_;
      // The whole subtree takes the new scene, since each object holds its own scene pointer.
      std::vector<Transform*> stack{this};
      while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->owner_->scene_ = scene;
        for (Transform* c : t->children_) stack.push_back(c);
      }
    }
  } else {
    owner_->scene_->roots_.push_back(owner_);
  }
  MarkDirty();
  if (keepWorldPose) {
    if (parent_) {
      Vec2 ps = parent_->lossyScale();
      // A world scale of 3 under a parent scaled 2 needs 1.5 locally; a parent axis of zero cannot
      // be divided out, so that axis keeps the world value.
      scale_ = {ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y};
    } else {
      scale_ = s;
    }
    MarkDirty();
    SetPosition(p);
    SetRotation(r);
  }
  owner_->Refresh();
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  // Takes the first match at each level and does not go back: if the first Body has no Gun, a
  // second Body is not tried. An empty path gives this transform itself.
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : t->children_)
      if (c->owner_->name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    t = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(t);
}

Transform* Transform::FindDeep(std::string_view name) const {
  // Begins with the children, so this transform is not a match for its own search; the queue grows
  // while the index walks it, which gives the breadth-first order.
  std::vector<const Transform*> queue(children_.begin(), children_.end());
  for (size_t i = 0; i < queue.size(); ++i) {
    if (queue[i]->owner_->name() == name) return const_cast<Transform*>(queue[i]);
    for (Transform* c : queue[i]->children_) queue.push_back(c);
  }
  return nullptr;
}

}  // namespace sw
