// A set of root objects that load and unload together. Objects of a scene that is not live yet wait inactive.
#pragma once

#include <string>
#include <vector>

namespace sw {

class Object;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  bool live() const { return live_; }
  const std::vector<Object*>& roots() const { return roots_; }
  // Build index in the scene list, or -1.
  int buildIndex() const { return buildIndex_; }
  void SetBuildIndex(int index) { buildIndex_ = index; }

 private:
  friend class World;
  friend class Transform;
  friend class Object;
  std::string name_;
  std::vector<Object*> roots_;
  bool live_ = false;
  int buildIndex_ = -1;
};

}  // namespace sw
