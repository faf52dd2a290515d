// Copies an object and its subtree: names, tags, layers, poses, active flags and every described field, with
// references inside the source mapped to their copies.
#pragma once

#include "platform/core/math.hpp"

namespace sw {

class Object;
class Scene;
class Transform;
class Component;

struct ClonePlacement {
  Scene* scene = nullptr;       // null: the parent's scene, or the active scene
  Transform* parent = nullptr;  // null: a root
  bool setPose = false;         // else the source's local pose
  Vec2 position{};              // world position when setPose
  float rotation = 0;           // world degrees when setPose
  bool active = true;           // the copy's own active flag; activation comes last, with the pose set
};

Object& Clone(Object& source, const ClonePlacement& placement);

// Copies the described fields of one component onto another of the same type.
void CopyComponentFields(Component& from, Component& to);

}  // namespace sw
