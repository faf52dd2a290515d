// The pattern carriers: the flame attacks' lengths and choice, a burning flame keeping its settings, guns
// straightened when the carrier goes; the missile salvos' pace and the first line of each side.
#include "enemies/medium/medium_carriers.hpp"

#include <gtest/gtest.h>

#include "../../battle/battle_fixture.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw {
namespace {

// Notes each missile the pool enables: its time, and its rotation in its launcher's frame.
class SalvoShot : public Component {
 public:
  struct Note {
    double time;
    float rotation;
  };
  static std::vector<Note>& Notes() {
    static std::vector<Note> notes;
    return notes;
  }

 protected:
  void OnEnable() override { Notes().push_back({Time::time(), transform().rotation()}); }
};
SW_COMPONENT(SalvoShot);

float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

class MediumCarriersTest : public test::BattleFixture {
 protected:
  Object& FlameCarrier() {
    Object& proto = EnemyPrototype("Flames");
    auto& f = proto.Add<MediumEnemy10>();
    for (int g = 0; g < 2; ++g) {
      Object& gun = world.Create("Gun", &proto.transform());
      world.Create("Nozzle", &gun.transform());
      Object& flame = world.Create("Flame", &gun.transform());
      ParticleSystem& ps = flame.Add<ParticleSystem>();
      ps.main.playOnAwake = false;
      ps.main.looping = false;
      Object& warning = world.Create("Warning", &gun.transform());
      warning.SetActive(false);
      f.Gun.emplace_back(gun.transform());
      f.FireParticle.emplace_back(ps);
    }
    return proto;
  }
};

TEST_F(MediumCarriersTest, FlameAttacksLastTheirLengthsAndComeEquallyOften) {
  Object& proto = FlameCarrier();
  proto.Require<MediumEnemy10>().minRandom = proto.Require<MediumEnemy10>().maxRandom = 1;
  difficulty = 3;  // outside the table: the template's pause of 1 s stays
  Random::Seed(3);
  Enemy& e = SpawnEnemy(proto, {0, 2});
  auto& f = e.Require<MediumEnemy10>();
  EXPECT_FLOAT_EQ(f.minRandom, 1);
  // Each lighting: its time and whether both guns lit at once (the sweeps) or one alone.
  struct Lit {
    double time;
    bool gun0, both;
  };
  std::vector<Lit> lit;
  for (int frame = 0; frame < 60 * 600; ++frame) {
    world.Frame();
    bool a = f.WarningGun[0]->activeSelf(), b = f.WarningGun[1]->activeSelf();
    if (a || b) lit.push_back({Time::time(), a, a && b});
    f.WarningGun[0]->SetActive(false), f.WarningGun[1]->SetActive(false);
  }
  // An attack opens with gun 0 after a quiet second or more: alternate bursts and one-each at once, the sweeps
  // 0.55 s in with both guns. Attack 1 lasts 2.4 s, 2 lasts 6 s, 3 and 4 3.05 s, 5 7.05 s.
  const double lengths[] = {2.4, 6, 3.05, 3.05, 7.05}, offsets[] = {0, 0, 0.55, 0.55, 0.55};
  std::vector<Lit> opens;
  for (size_t i = 0; i < lit.size(); ++i)
    if (lit[i].gun0 && (i == 0 || lit[i].time - lit[i - 1].time > 1 - 1e-3)) opens.push_back(lit[i]);
  ASSERT_GT(opens.size(), 80u);
  int sweeps = 0;
  for (size_t i = 1; i < opens.size(); ++i) {
    double gap = opens[i].time - opens[i - 1].time;
    bool fits = false;
    for (int a = 0; a < 5; ++a)
      for (int b = 0; b < 5; ++b) fits |= std::fabs(gap - (lengths[a] + 1 + offsets[b] - offsets[a])) < 0.02;
    EXPECT_TRUE(fits) << gap;
    sweeps += opens[i].both;
  }
  double share = static_cast<double>(sweeps) / static_cast<double>(opens.size() - 1);
  EXPECT_NEAR(share, 0.6, 0.12);  // three of the five attacks are sweeps
}

TEST_F(MediumCarriersTest, ABurningFlameKeepsItsSettingsAndTheGunsAreStraightenedWhenTheCarrierGoes) {
  Object& proto = FlameCarrier();
  Enemy& e = SpawnEnemy(proto, {0, 2});
  auto& f = e.Require<MediumEnemy10>();
  ParticleSystem& flame = *f.FireParticle[0];
  flame.main.duration = 5;
  flame.Play();
  Random::Seed(11);
  Run(12);  // several attacks light gun 0 while it still burns from the first play
  EXPECT_FLOAT_EQ(flame.main.duration, 5.f);
  f.Gun[0]->SetRotation(25);
  Tween::Rotate(*f.Gun[1], 40, 3);
  e.object().SetActive(false);
  EXPECT_FLOAT_EQ(f.Gun[0]->localRotation(), 0.f);
  EXPECT_FLOAT_EQ(f.Gun[1]->localRotation(), 0.f);
  e.object().SetActive(true);
  Run(0.5f);
  EXPECT_FLOAT_EQ(f.Gun[1]->localRotation(), 0.f);  // its old turn never resumes
}

TEST_F(MediumCarriersTest, OnCrazyASalvoIsEightMissilesIn0_4sAndEachSideOpensOnItsSteepestLine) {
  difficulty = 2;
  Object& missile = world.Create("Missile");
  missile.SetActive(false);
  missile.Add<SalvoShot>();
  Object& proto = EnemyPrototype("Salvo");
  auto& m = proto.Add<MediumEnemy11>();
  m.prefab_missile = Template(missile);
  for (int side = 0; side < 2; ++side) {
    Object& pod = world.Create("Pod", &proto.transform());
    for (int k = 0; k < 4; ++k) world.Create("Line", &pod.transform()).SetActive(false);
    m.FirePoints.emplace_back(pod.transform());
  }
  SpawnEnemy(proto, {0, 2});  // no ship: the body stays level, so line angles are world angles
  Run(0.5f + 0.8f + 0.45f);
  auto& n = SalvoShot::Notes();
  ASSERT_EQ(n.size(), 8u);
  EXPECT_NEAR(n[7].time - n[0].time, 7 * 0.05, 1e-3);
  for (int first : {0, 1}) {
    EXPECT_GE(Signed(n[first].rotation), -45.f - 1e-3f);
    EXPECT_LE(Signed(n[first].rotation), -30.f + 1e-3f);
  }
  for (int salvo = 1; salvo < 6; ++salvo) {
    size_t before = n.size();
    Run(0.4f + 1 + 0.8f);
    ASSERT_EQ(n.size(), before + 8) << salvo;
    EXPECT_NEAR(n[before].time - n[before - 1].time, 0.05 + 1 + 0.8, 1e-3);
    for (size_t first : {before, before + 1}) EXPECT_LE(Signed(n[first].rotation), -30.f + 1e-3f);
  }
}

}  // namespace
}  // namespace sw
