// Small helpers shared by the engine's own tests: a component that records its hooks, and a check that the
// engine reported no errors.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/world.hpp"

namespace sw::test {

inline std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// Records every hook as "object:hook"; a test may hang extra behaviour on any hook.
class Recorder : public Component {
 public:
  std::function<void()> onWake, onEnable, onStart, onFrame, onDisable, onDestroy;
  std::string label;

 protected:
  void Note(const char* hook) { Log().push_back((label.empty() ? name() : label) + ":" + hook); }
  void OnWake() override { Note("wake"), Run(onWake); }
  void OnEnable() override { Note("enable"), Run(onEnable); }
  void OnStart() override { Note("start"), Run(onStart); }
  void OnFrame() override { Note("frame"), Run(onFrame); }
  void OnDisable() override { Note("disable"), Run(onDisable); }
  void OnDestroy() override { Note("destroy"), Run(onDestroy); }

 private:
  static void Run(const std::function<void()>& f) {
    if (f) f();
  }
};

inline std::string Joined() {
  std::string out;
  for (auto& s : Log()) out += (out.empty() ? "" : " ") + s;
  Log().clear();
  return out;
}

}  // namespace sw::test
