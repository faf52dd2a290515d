#include "battle/preload/preload_prefabs.hpp"

namespace sw {

SW_COMPONENT(PreloadPrefabs);

void PreloadPrefabs::prefabsdata::Describe(Fields& f) { f("prefabs", prefabs)("totalPreload", totalPreload); }

void PreloadPrefabs::Describe(Fields& f) {
  f("ListPrefabs/prefab", ListPrefabs)("DontDestroyPrefabs", DontDestroyPrefabs);
}

void PreloadPrefabs::OnWake() {
  if (!firstLoading) return;
  firstLoading = false;
  for (const prefabsdata& entry : ListPrefabs) {
    // Every copy is taken before any goes back, so the pool ends with that many of its own.
    std::vector<Ref<Object>> copies;
    for (int i = 0; i < entry.totalPreload; ++i) copies.emplace_back(Pool::Spawn(entry.prefabs, Vec2{}, 0.f));
    for (Ref<Object>& copy : copies)
      if (copy) Pool::Despawn(*copy);
  }
  for (const Template& process : DontDestroyPrefabs) process.Instantiate();
}

}  // namespace sw
