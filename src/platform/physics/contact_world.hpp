// The engine's contact layer: trigger proxies with poses and layers, stepped into enter, stay and exit reports,
// and queries (overlap, ray and shape casts) over them. It knows nothing of objects: proxies carry a user value.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/physics/layer_matrix.hpp"
#include "platform/physics/shape.hpp"

namespace sw {

// A handle to one proxy. A removed proxy's handle goes stale, even when its slot is used again.
struct ProxyId {
  static constexpr uint32_t kNone = 0xffffffffu;
  uint32_t index = kNone;
  uint32_t generation = 0;

  constexpr bool operator==(const ProxyId&) const = default;
  constexpr explicit operator bool() const { return index != kNone; }
};

// Two proxies in contact; `a` has the lower index.
struct Contact {
  ProxyId a, b;
  uint32_t userA = 0, userB = 0;
};

// Receives contact reports. Its callbacks may add, move, switch off and remove proxies, but not step the world.
class ContactSink {
 public:
  virtual ~ContactSink() = default;
  virtual void Enter(const Contact& contact) = 0;
  virtual void Stay(const Contact& contact) = 0;
  virtual void Exit(const Contact& contact) = 0;
};

// A query's overlap: the proxy and its user value.
struct OverlapHit {
  ProxyId proxy;
  uint32_t user = 0;
};

// A cast's hit: the touching point on the proxy and its outward normal there; `distance` is how far the cast
// travelled, `fraction` that distance over the cast's length. A cast that starts inside a proxy hits it at 0.
struct RayHit {
  ProxyId proxy;
  uint32_t user = 0;
  Vec2 point{}, normal{};
  float fraction = 0, distance = 0;
};

// Trigger proxies searched for overlapping pairs between layers that meet, through a uniform grid per layer.
class ContactWorld {
 public:
  // Casts longer than this many units are cut to it.
  static constexpr float kMaxCastDistance = 1e5f;

  ContactWorld();

  ProxyId Add(const ShapeDesc& shape, int layer, uint32_t user, const Affine& pose = {}, bool enabled = true);
  // Reports exit for each of the proxy's contacts through `sink` before returning. A stale handle is ignored.
  void Remove(ProxyId id, ContactSink& sink);
  // Switching off reports exit for each contact through `sink` before returning, and the proxy gets no further
  // enter or stay in a step being delivered. Switching on raises enter at the next step for what it overlaps.
  void SetEnabled(ProxyId id, bool enabled, ContactSink& sink);
  void SetPose(ProxyId id, const Affine& pose);
  // Sets shape and pose together, placing the shape once; nothing is done when neither changed.
  void Place(ProxyId id, const ShapeDesc& shape, const Affine& pose);
  void SetShape(ProxyId id, const ShapeDesc& shape);
  void SetLayer(ProxyId id, int layer);

  bool Contains(ProxyId id) const;
  bool Enabled(ProxyId id) const;
  int Layer(ProxyId id) const;
  uint32_t User(ProxyId id) const;
  const Geometry& Placed(ProxyId id) const;

  // Finds the overlapping pairs of enabled proxies on layers that meet, and reports them against the last step:
  // enter, stay and exit, in order of the pair's indices.
  void Step(ContactSink& sink);

  // Queries see enabled proxies on the layers of `mask`, fill the buffer and return how many they wrote. Overlaps
  // come by layer and then index, cast hits nearest first; hits past the buffer's end are dropped.
  int OverlapCircle(Vec2 centre, float radius, std::span<OverlapHit> out,
                    uint32_t mask = LayerMatrix::kAllLayers) const;
  int Raycast(Vec2 origin, Vec2 direction, float distance, std::span<RayHit> out,
              uint32_t mask = LayerMatrix::kAllLayers) const;
  int CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, std::span<RayHit> out,
                 uint32_t mask = LayerMatrix::kAllLayers) const;
  // `size` is the box's full size, `angle` its turn in degrees.
  int BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance, std::span<RayHit> out,
              uint32_t mask = LayerMatrix::kAllLayers) const;

  LayerMatrix& Layers() { return layers_; }
  const LayerMatrix& Layers() const { return layers_; }

 private:
  struct Proxy {
    ShapeDesc shape;
    Affine pose;
    Geometry geometry;
    int layer = 0;
    uint32_t user = 0;
    uint32_t generation = 0;
    uint32_t offStep = 0;  // the step in which it was last switched off or removed
    bool alive = false, enabled = false;
  };
  // A bound of an enabled proxy, gathered by layer for the step.
  struct Entry {
    Vec2 lower, upper;
    uint32_t slot;
  };
  enum class Kind : uint8_t { kEnter, kStay, kExit };
  struct Event {
    uint64_t key;
    Kind kind;
    bool delivered, dead;
  };

  Proxy& Checked(ProxyId id);
  const Proxy& Checked(ProxyId id) const;
  void Gather();
  void PairLayers(int a, int b);
  void BruteForce(uint32_t smallBegin, uint32_t smallEnd, uint32_t largeBegin, uint32_t largeEnd, bool same);
  void Bin(uint32_t begin, uint32_t end);
  void QueryGrid(const Entry& query, uint32_t queryPosition, uint32_t begin, bool same);
  void TestPair(uint32_t slotA, uint32_t slotB);
  void Deliver(ContactSink& sink);
  void KeepBelieved();
  void ExitAll(uint32_t slot, ProxyId id, uint32_t user, ContactSink& sink);
  Contact MakeContact(uint64_t key, uint32_t slot, ProxyId id, uint32_t user) const;
  int Cast(const Geometry& shape, Vec2 direction, float distance, std::span<RayHit> out, uint32_t mask) const;
  void IndexForQueries() const;

  LayerMatrix layers_;
  std::vector<Proxy> proxies_;
  std::vector<uint32_t> free_;
  uint32_t step_ = 0;
  bool delivering_ = false;
  int exiting_ = 0;  // depth of exit reports from switching off or removing

  // Scratch of the step, kept between steps so that a warm world allocates nothing.
  std::vector<Entry> entries_;
  std::array<uint32_t, LayerMatrix::kLayers + 1> layerStart_{};
  int binnedLayer_ = -1;
  Vec2 gridLower_{}, gridUpper_{};
  float cellInverse_ = 1;
  int cellsX_ = 1, cellsY_ = 1;
  std::vector<uint32_t> cellStart_, cellItems_, stamps_;
  uint32_t stamp_ = 0;
  std::vector<uint64_t> fresh_;
  std::vector<Event> events_;
  // Enabled proxies by layer for the queries, rebuilt once proxies have come, gone, switched or changed layer.
  mutable std::vector<uint32_t> querySlots_;
  mutable std::array<uint32_t, LayerMatrix::kLayers + 1> queryStart_{};
  mutable bool queryStale_ = true;
  // The pairs that the sink has been told are in contact, in key order; dead ones were exited between steps.
  std::vector<Event> contacts_;
};

}  // namespace sw
