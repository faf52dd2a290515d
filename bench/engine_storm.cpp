// The storm on the engine: pooled objects with a sprite, a circle collider and a mover.
#include "platform/content/pool.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/layer_matrix.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/scene/sprite.hpp"
#include "storm.hpp"

namespace sw {
namespace {

// Layer numbers for SetLayer and SetMeets, not bit masks like the constants of the same names in
// the Box2D storm.
constexpr int kPlayer = 2, kPlayerBullet = 3, kEnemy = 4, kEnemyBullet = 5;

class EngineStorm;

// Moves its bullet straight on; a hit or the field's edge sends it back to the pool.
class StormMover : public Component {
 public:
  Vec2 velocity;
  // Null on the template; Send fills it in for each bullet it spawns, before the mover's callbacks
  // need it.
  EngineStorm* storm = nullptr;

 protected:
  void OnFrame() override;
  void OnTriggerEnter(Collider&) override;
};

SW_COMPONENT(StormMover);

class EngineStorm : public Storm {
 public:
  EngineStorm(int bullets, uint64_t seed) {
    // Seeded before the first Send, since every bullet's place and direction comes from these
    // draws.
    Random::Seed(seed);
    LayerMatrix layers;
    // Everything is switched off first, so the two pairs below are the only ones that meet, and
    // bullets never meet each other.
    layers.SetAllMeet(false);
    layers.SetMeets(kPlayerBullet, kEnemy, true);
    layers.SetMeets(kEnemyBullet, kPlayer, true);
    Physics::SetLayers(layers);
    World& world = World::Get();
    bullet_ = &world.Create("Bullet");
    bullet_->SetActive(false);
    bullet_->Add<Sprite>();
    bullet_->Add<CircleCollider>().radius = StormShape::kBulletRadius;
    bullet_->Add<StormMover>();
    scene_ = &world.Create("Storm");
    for (int row = 0; row < StormShape::kTargetRows; ++row)
      for (int col = 0; col < StormShape::kTargetColumns; ++col) {
        Object& t = world.Create("Target", &scene_->transform());
        t.SetLayer(kEnemy);
        // Centres the block on x = 0, y = 2: columns 0 and 9 land at x = -2.7 and 2.7, rows 0 and
        // 9 at y = -0.25 and 4.25.
        t.transform().SetPosition({(col - (StormShape::kTargetColumns - 1) * 0.5f) * StormShape::kTargetSpacingX,
                                   2 + (row - (StormShape::kTargetRows - 1) * 0.5f) * StormShape::kTargetSpacingY});
        t.Add<CircleCollider>().radius = StormShape::kTargetRadius;
      }
    Object& ship = world.Create("Ship", &scene_->transform());
    ship.SetLayer(kPlayer);
    ship.transform().SetPosition({0, -3.5f});
    ship.Add<CircleCollider>().radius = StormShape::kShipRadius;
    for (int i = 0; i < bullets; ++i) Send(i % 2 == 0 ? kPlayerBullet : kEnemyBullet);
  }

  ~EngineStorm() override {
    Pool::DespawnAll();
    scene_->Destroy();
    World::Get().Frame();
  }

  void Frame() override { World::Get().Frame(); }

  void Send(int layer) {
    Vec2 at{Random::Range(-StormShape::kFieldWidth / 2, StormShape::kFieldWidth / 2),
            Random::Range(-StormShape::kFieldHeight / 2, StormShape::kFieldHeight / 2)};
    Vec2 dir = Random::OnUnitCircle();
    // Pooled objects are used again, so layer, velocity and owner are all written on each spawn; a
    // value left from an earlier flight would be wrong.
    Pool::Spawn(*bullet_, at, 0, nullptr, [&](Object& o) {
      o.SetLayer(layer);
      auto& m = o.Require<StormMover>();
      m.velocity = dir * StormShape::kSpeed;
      m.storm = this;
    });
  }

  // Swaps one bullet for a new one on the same layer, which keeps the count and the half-and-half
  // split constant. An object already back in the pool is ignored, so it neither counts a hit nor
  // sends an extra bullet.
  void Replace(Object& o, bool hit) {
    if (!Pool::IsSpawned(o)) return;
    hits_ += hit;
    // Read before the despawn, while the object still belongs to this flight.
    int layer = o.layer();
    Pool::Despawn(o);
    Send(layer);
  }

 private:
  Object* bullet_ = nullptr;
  Object* scene_ = nullptr;
};

void StormMover::OnFrame() {
  Transform& t = transform();
  Vec2 p = t.position() + velocity * Time::delta();
  t.SetPosition(p);
  // The field is centred on the origin, so a bullet leaves beyond 3 in x or 5.5 in y; one exactly
  // on the edge stays.
  if (p.x < -StormShape::kFieldWidth / 2 || p.x > StormShape::kFieldWidth / 2 || p.y < -StormShape::kFieldHeight / 2 ||
      p.y > StormShape::kFieldHeight / 2)
    storm->Replace(object(), false);
}

// The other collider needs no check: the layer matrix lets a bullet meet only a target or the
// ship.
void StormMover::OnTriggerEnter(Collider&) { storm->Replace(object(), true); }

}  // namespace

std::unique_ptr<Storm> MakeEngineStorm(int bullets, uint64_t seed) {
  return std::make_unique<EngineStorm>(bullets, seed);
}

}  // namespace sw
