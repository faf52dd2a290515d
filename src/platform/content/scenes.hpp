// Scenes: documents in assets/scenes/, one <object> element per root object, in the same form as templates.
// Loading builds the objects into a scene that is not live yet; activation then replaces the active scene,
// disabling and destroying the old one, and waking the new one's objects in document order. Names match
// without regard to case.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

// An asynchronous load: progress runs to 0.9 while the objects are built, a frame's worth at a time, then waits
// for `allowActivation`; activation happens at the end of a frame and brings progress to 1.
class SceneLoad {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  const std::string& name() const { return name_; }
  bool allowActivation = true;
  // Drops the scene being built; nothing of it ever wakes.
  void Abandon();
  bool abandoned() const { return abandoned_; }

  // Internal to the loader.
  struct Work;
  std::string name_;
  float progress_ = 0;
  bool done_ = false;
  bool abandoned_ = false;
  std::shared_ptr<Work> work_;
};

// The scene library: finds scene documents by name, builds them now or over several frames, and switches to them.
class Scenes {
 public:
  // The optional list in the scene folder that gives scenes their build index.
  static constexpr const char* kBuildListFile = "build_list.txt";

  // Indexes the scene documents below `folder`, and numbers those its build list names. Throws ContentError
  // for a listed scene that is not there, or one listed twice.
  static void LoadFolder(const std::string& folder);
  static bool Exists(std::string_view name);
  static std::vector<std::string> Names();
  // Builds the scene now and switches to it at the end of this frame. Throws ContentError on bad content.
  static void Load(std::string_view name);
  static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
  // The name of the active scene, as its document names it.
  static const std::string& activeName();
  // The longest that any scene of this process took to build and go live, in seconds of work: the frames that
  // an asynchronous load spreads over are not counted, only the time spent on it.
  static double slowestLoadSeconds();
  // Builds a scene's objects into a scene that never goes live, for content checks; returns the object count.
  static size_t BuildForCheck(std::string_view name);
};

}  // namespace sw
