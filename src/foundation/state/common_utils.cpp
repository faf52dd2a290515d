#include "foundation/state/common_utils.hpp"

#include "foundation/state/extension_methods.hpp"
#include "foundation/state/game_config.hpp"
#include "platform/app/engine.hpp"
#include "platform/core/device.hpp"
#include "platform/core/layers.hpp"

namespace sw {
namespace {

uint32_t MaskOf(const char* layerName) {
  int layer = Layers::Find(layerName);
  return layer < 0 ? 0u : 1u << layer;
}

}  // namespace

int CommonUtils::Random(int minValue, int maxValue) { return ExtensionMethods::RandomSystem(minValue, maxValue); }

float CommonUtils::Random(float minValue, float maxValue, int decimals) {
  // Pow(10, decimals - 1) is the scale of ExtensionMethods with one decimal fewer.
  // Any count of 1 or fewer gives the same scale; taking one from the lowest count would overflow.
  return ExtensionMethods::RandomSystem(minValue, maxValue, decimals <= 1 ? 0 : decimals - 1);
}

bool CommonUtils::IsNetworkAvailable() { return Engine::device().internetReachable(); }

int CommonUtils::ValidateLevelPvP(int level) {
  return level >= 1 && level <= GameConfig::TotalLevelUnlock ? level : GameConfig::TotalLevelUnlock;
}

uint32_t CommonUtils::GetPlayerLayer() { return MaskOf("player"); }
uint32_t CommonUtils::GetEnemyLayer() { return MaskOf("enemy"); }

}  // namespace sw
