// Fills the object pool before the first waves need it, and makes the objects that live for the whole process.
#pragma once

#include <vector>

#include "platform/engine.hpp"

namespace sw {

// Placed in a scene; only the first one created in the process does anything.
class PreloadPrefabs : public Component {
 public:
  // A template to warm and how many copies of it the pool holds.
  struct prefabsdata {
    Template prefabs;
    int totalPreload = 0;
    void Describe(Fields& f);
  };

  static inline bool firstLoading = true;

  void Describe(Fields& f) override;

  std::vector<prefabsdata> ListPrefabs;
  std::vector<Template> DontDestroyPrefabs;

 private:
  void OnWake() override;
};

}  // namespace sw
