// The same storm as sensor bodies in a Box2D world: the world pairs every sensor with every other whose boxes
// touch, then filters by category, which is the cost the engine's layer-aware search avoids.
#include <box2d/box2d.h>

#include <vector>

#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "storm.hpp"

namespace sw {
namespace {

constexpr uint16_t kPlayer = 1 << 0, kPlayerBullet = 1 << 1, kEnemy = 1 << 2, kEnemyBullet = 1 << 3;
constexpr float kPhysicsStep = 0.02f;  // the engine's default step

class Box2DStorm : public Storm, public b2ContactListener {
 public:
  Box2DStorm(int bullets, uint64_t seed) : world_(b2Vec2(0, 0)) {
    Random::Seed(seed);
    world_.SetContactListener(this);
    for (int row = 0; row < StormShape::kTargetRows; ++row)
      for (int col = 0; col < StormShape::kTargetColumns; ++col)
        AddStatic({(col - (StormShape::kTargetColumns - 1) * 0.5f) * StormShape::kTargetSpacingX,
                   2 + (row - (StormShape::kTargetRows - 1) * 0.5f) * StormShape::kTargetSpacingY},
                  StormShape::kTargetRadius, kEnemy, kPlayerBullet);
    AddStatic({0, -3.5f}, StormShape::kShipRadius, kPlayer, kEnemyBullet);
    bullets_.reserve(bullets);
    hitList_.reserve(bullets);
    for (int i = 0; i < bullets; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.allowSleep = false;  // they stand still in the step, and a sleeping body meets nothing
      b2Body* body = world_.CreateBody(&def);
      b2CircleShape shape;
      shape.m_radius = StormShape::kBulletRadius;
      b2FixtureDef fix;
      fix.shape = &shape;
      fix.isSensor = true;
      bool player = i % 2 == 0;
      fix.filter.categoryBits = player ? kPlayerBullet : kEnemyBullet;
      fix.filter.maskBits = player ? kEnemy : kPlayer;
      body->CreateFixture(&fix);
      body->GetUserData().pointer = static_cast<uintptr_t>(i) + 1;
      bullets_.push_back({body, {}, false});
      Send(i);
    }
  }

  void Frame() override {
    // Bullets move with the frame, as the engine's movers do; contacts are searched at each physics step.
    // The bodies themselves hold still in the world's step: only its contact search is used.
    for (auto& b : bullets_) b.body->SetTransform(b.body->GetPosition() + Time::kFrameSeconds * b.velocity, 0);
    accumulator_ += Time::kFrameSeconds;
    while (accumulator_ >= kPhysicsStep - 1e-9) {
      world_.Step(kPhysicsStep, 1, 1);
      for (int i : hitList_) {
        if (!bullets_[i].hit) continue;
        bullets_[i].hit = false;
        ++hits_;
        Send(i);
      }
      hitList_.clear();
      accumulator_ -= kPhysicsStep;
    }
    for (size_t i = 0; i < bullets_.size(); ++i) {
      b2Vec2 p = bullets_[i].body->GetPosition();
      if (p.x < -StormShape::kFieldWidth / 2 || p.x > StormShape::kFieldWidth / 2 ||
          p.y < -StormShape::kFieldHeight / 2 || p.y > StormShape::kFieldHeight / 2)
        Send(static_cast<int>(i));
    }
  }

  void BeginContact(b2Contact* contact) override {
    for (b2Fixture* f : {contact->GetFixtureA(), contact->GetFixtureB()}) {
      uintptr_t id = f->GetBody()->GetUserData().pointer;
      if (id == 0) continue;
      int i = static_cast<int>(id - 1);
      if (!bullets_[i].hit) {
        bullets_[i].hit = true;
        hitList_.push_back(i);
      }
    }
  }

 private:
  struct Bullet {
    b2Body* body;
    b2Vec2 velocity;
    bool hit;
  };

  void AddStatic(b2Vec2 at, float radius, uint16_t category, uint16_t mask) {
    b2BodyDef def;
    def.position = at;
    b2Body* body = world_.CreateBody(&def);
    b2CircleShape shape;
    shape.m_radius = radius;
    b2FixtureDef fix;
    fix.shape = &shape;
    fix.isSensor = true;
    fix.filter.categoryBits = category;
    fix.filter.maskBits = mask;
    body->CreateFixture(&fix);
  }

  void Send(int i) {
    b2Vec2 at{Random::Range(-StormShape::kFieldWidth / 2, StormShape::kFieldWidth / 2),
              Random::Range(-StormShape::kFieldHeight / 2, StormShape::kFieldHeight / 2)};
    Vec2 dir = Random::OnUnitCircle();
    bullets_[i].body->SetTransform(at, 0);
    bullets_[i].velocity = {dir.x * StormShape::kSpeed, dir.y * StormShape::kSpeed};
  }

  b2World world_;
  std::vector<Bullet> bullets_;
  std::vector<int> hitList_;
  double accumulator_ = 0;
};

}  // namespace

std::unique_ptr<Storm> MakeBox2DStorm(int bullets, uint64_t seed) {
  return std::make_unique<Box2DStorm>(bullets, seed);
}

}  // namespace sw
