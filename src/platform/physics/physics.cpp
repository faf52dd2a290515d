/*
 * Answers overlap and cast queries by passing them to the contact world held by PhysicsSystem,
 * then turning the proxies it reports into colliders. Results pass through scratch buffers kept on
 * that system, which grow to the largest request and are reused. Layer rules and gravity live on
 * the system too, so the settings here read and write it directly. A source of default layer names
 * is registered during static initialisation.
 */
#include "platform/physics/physics.hpp"

#include <filesystem>

#include "platform/core/asset_paths.hpp"
#include "platform/core/errors.hpp"
#include "platform/core/layers.hpp"
#include "platform/physics/physics_system.hpp"

namespace sw {
namespace {

template <class F>
int Cast(std::span<PhysicsHit> out, F&& cast) {
  PhysicsSystem& system = PhysicsSystem::Get();
  auto& scratch = system.rayScratch;
  // The buffer never shrinks, so it may be longer than `out`; the span passed below limits the
  // cast to what the caller can hold.
  if (scratch.size() < out.size()) scratch.resize(out.size());
  int n = cast(system.contacts(), std::span(scratch.data(), out.size()));
  int kept = 0;
  for (int i = 0; i < n; ++i) {
    const RayHit& h = scratch[i];
    // A hit without a collider is skipped and later ones move down, keeping their order: if the
    // second of three has none, the first and third land in out[0] and out[1] and 2 is returned.
    if (Collider* c = system.ColliderOf(h.proxy)) out[kept++] = {c, h.point, h.normal, h.distance, h.fraction};
  }
  return kept;
}

}  // namespace

int Physics::OverlapCircle(Vec2 centre, float radius, std::span<Collider*> out, uint32_t mask) {
  PhysicsSystem& system = PhysicsSystem::Get();
  auto& scratch = system.overlapScratch;
  if (scratch.size() < out.size()) scratch.resize(out.size());
  int n = system.contacts().OverlapCircle(centre, radius, std::span(scratch.data(), out.size()), mask);
  int kept = 0;
  for (int i = 0; i < n; ++i) {
    if (Collider* c = system.ColliderOf(scratch[i].proxy)) out[kept++] = c;
  }
  return kept;
}

int Physics::Raycast(Vec2 origin, Vec2 direction, float distance, std::span<PhysicsHit> out, uint32_t mask) {
  return Cast(
      out, [&](ContactWorld& w, std::span<RayHit> hits) { return w.Raycast(origin, direction, distance, hits, mask); });
}

int Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, std::span<PhysicsHit> out,
                        uint32_t mask) {
  return Cast(out, [&](ContactWorld& w, std::span<RayHit> hits) {
    return w.CircleCast(origin, radius, direction, distance, hits, mask);
  });
}

int Physics::BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance, std::span<PhysicsHit> out,
                     uint32_t mask) {
  return Cast(out, [&](ContactWorld& w, std::span<RayHit> hits) {
    return w.BoxCast(origin, size, angle, direction, distance, hits, mask);
  });
}

const LayerMatrix& Physics::layers() { return PhysicsSystem::Get().contacts().Layers(); }

void Physics::SetLayers(const LayerMatrix& layers) { PhysicsSystem::Get().contacts().Layers() = layers; }

uint32_t Physics::Mask(std::initializer_list<std::string_view> names) {
  // Starts with no layers, so an empty list gives 0, not kAllLayers.
  uint32_t mask = 0;
  for (std::string_view name : names) mask |= layers().MaskOf(name);
  return mask;
}

Vec2 Physics::gravity() { return PhysicsSystem::Get().gravity; }

void Physics::SetGravity(Vec2 gravity) { PhysicsSystem::Get().gravity = gravity; }

}  // namespace sw

namespace sw {
namespace {

// Runs without a runtime (tests, tools) read the game's layer file the first time a layer is named.
std::vector<std::string> LayerNamesFromAssets() {
  std::vector<std::string> names;
  try {
    LayerMatrix matrix =
        LayerMatrix::Load((std::filesystem::path(AssetRoot()) / "data" / "physics_layers.xml").string());
    // Installs the whole matrix as well, so later Mask calls look names up in the data these names
    // came from.
    Physics::SetLayers(matrix);
    for (int i = 0; i < Layers::kCount; ++i) names.push_back(matrix.Name(i));
  } catch (const std::exception& e) {
    ReportError("physics layers", e.what());
    // Replaces whatever was gathered before the failure, so a partial list is never returned.
    names = {"Default"};
  }
  return names;
}

const bool kLayerSource = (Layers::SetDefaultSource(&LayerNamesFromAssets), true);

}  // namespace
}  // namespace sw
