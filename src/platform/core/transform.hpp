// The pose of an object and its place among its siblings: local position, rotation and scale, ordered children,
// and the world pose computed through its parents.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/ref.hpp"

namespace sw {

class Object;

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Object& object() const { return *owner_; }

  // Local pose, relative to the parent. Angles are degrees counter-clockwise, 0 pointing up, read back 0 to 360.
  Vec2 localPosition() const { return position_; }
  float localRotation() const { return angle_; }
  Vec2 localScale() const { return scale_; }
  void SetLocalPosition(Vec2 p);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec2 s);
  void SetLocalPose(Vec2 p, float degrees);

  // World pose.
  Vec2 position() const { return parent_ ? World().Translation() : position_; }
  float rotation() const;
  Vec2 lossyScale() const;
  void SetPosition(Vec2 p);
  void SetRotation(float degrees);
  void SetPose(Vec2 p, float degrees);
  void Translate(Vec2 delta) { SetPosition(position() + delta); }
  // The object's own axes in the world, unit length: up is where it faces.
  Vec2 up() const { return WorldAxis({0, 1}); }
  Vec2 right() const { return WorldAxis({1, 0}); }
  Vec2 TransformPoint(Vec2 local) const { return World().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return World().Inverse().Apply(world); }
  const Affine& World() const;

  // Hierarchy. The parent is null for a root.
  Transform* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform& child(int index) const;
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  // Moves under a new parent (null: to the root of the same scene), keeping the world pose unless told not to.
  void SetParent(Transform* parent, bool keepWorldPose = true);
  bool IsChildOf(const Transform& ancestor) const;
  Transform& root();
  // A child by path ("Body/Gun"), inactive ones included; null when absent.
  Transform* Find(std::string_view path) const;
  // The first descendant with this name, breadth-first, inactive ones included; null when absent.
  Transform* FindDeep(std::string_view name) const;
  const std::vector<Transform*>& children() const { return children_; }

  // Where the drawing saw this transform at the last two logic frames, so display frames between them can be
  // drawn smoothly. Kept by the draw pass; logic never reads it.
  struct DrawSample {
    Vec2 previous, current;
    uint64_t frame = 0;
    uint32_t activation = 0;
  };
  DrawSample& drawSample() const { return drawSample_; }

 private:
  friend class Object;
  friend class World;
  void MarkDirty();
  Vec2 WorldAxis(Vec2 axis) const;

  Object* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec2 position_{};
  float angle_ = 0;
  Affine turn_{};  // the rotation of angle_ alone
  Vec2 scale_{1, 1};
  mutable Affine world_{};
  mutable bool dirty_ = true;
  mutable DrawSample drawSample_;
};

const AnchorPtr& AnchorOf(const Transform& t);

}  // namespace sw
