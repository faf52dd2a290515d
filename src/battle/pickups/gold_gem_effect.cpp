/*
 * Sends the child pieces along curved paths to a destination and turns their arrivals into counter
 * updates. RunEffect starts Fly, the tween of a piece calls FlyDone on landing, and FlyDone passes
 * the amounts to ShowShare. The caller sets the amounts before the first landing. The paid totals
 * record what is already shown, so OnDisable can settle the rest if the effect stops early.
 */
#include "battle/pickups/gold_gem_effect.hpp"

#include <array>

#include "foundation/sound/audio_config.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "foundation/state/static_funtion.hpp"

namespace sw {
namespace {

constexpr Vec2 kPathLift{0, 10};  // added to every piece's waypoints, world units
constexpr float kFlySeconds = 1.3f, kFlyJitter = 0.3f;
constexpr int kPathResolution = 10;

}  // namespace

SW_COMPONENT(GoldGemEffect);

void GoldGemEffect::Describe(Fields& f) {
  f("destination", destination, kOptional)("_cuver", _cuver);
  f("totalGoldAdded", totalGoldAdded)("totalGemAdded", totalGemAdded);
}

void GoldGemEffect::OnEnable() {
  totalChild = kPieces;
  goldPaid_ = gemPaid_ = 0;
}

void GoldGemEffect::RunEffect() { StartRoutine(Fly()); }

Routine GoldGemEffect::Fly() {
  co_await EndOfFrame();
  // Waypoints are offsets from the effect, so its position is read after the wait, when the caller
  // has had the rest of the frame to place it.
  Vec2 origin = transform().position() + kPathLift;
  Vec2 target = destination ? destination->position() : transform().position();
  // The last child is not flown.
  int pieces = transform().childCount() - 1;
  for (int i = 0; i < pieces; ++i) {
    Transform& piece = transform().child(i);
    PathComponent& path = piece.object().Require<PathComponent>();
    std::array<Vec2, 4> points;
    for (int p = 0; p < 3; ++p) points[p] = Vec2{path.waypoints.at(p).x, path.waypoints.at(p).y} + origin;
    points[3] = target;
    Tween flight = Tween::Path(piece, points, kFlySeconds + Random::Range(-kFlyJitter, kFlyJitter),
                               PathKind::CatmullRom, kPathResolution);
    if (!_cuver.empty()) flight.Ease(_cuver);
    flight.OnDone(*this, [this] { FlyDone(); });
  }
}

void GoldGemEffect::ShowShare(int& amount, int& paid, bool last, bool gems) {
  // Integer division drops a remainder, so the last share takes whatever is left: 100 gives five
  // shares of 16, then 20.
  int share = last ? amount - paid : amount / kPieces;
  if (AudioManager::instance)
    AudioManager::instance->PlaySound(gems ? AudioConfig::GemEffect : AudioConfig::GoldEffect);
  if (StaticFuntion* hub = StaticFuntion::_instance(); hub && destination) {
    const Template& particle = gems ? hub->_particle_gem : hub->_particle_gold;
    if (particle) Pool::Spawn(particle, destination->position(), 0);
  }
  StaticFuntion::Landed(gems, share);
  paid += share;
  if (last) amount = paid = 0;
}

void GoldGemEffect::FlyDone() {
  --totalChild;
  // Decided once, so gems and gold both close on the same landing.
  bool last = totalChild <= 0;
  if (totalGemAdded != 0) ShowShare(totalGemAdded, gemPaid_, last, true);
  if (totalGoldAdded != 0) ShowShare(totalGoldAdded, goldPaid_, last, false);
  if (last) Pool::Despawn(object());
}

void GoldGemEffect::OnDisable() {
  int pieces = transform().childCount() - 1;
  for (int i = 0; i < pieces; ++i) {
    Transform& piece = transform().child(i);
    // A killed flight can't move the piece after its position is reset for the next use.
    Tween::Kill(piece);
    piece.SetLocalPosition({});
  }
  // The wallet holds the whole amount since the flight began; what is still in the air shows on the counter now.
  if (totalGemAdded != 0) StaticFuntion::Landed(true, totalGemAdded - gemPaid_);
  // With 100 gold and two pieces landed, 32 is shown and 68 is added here.
  if (totalGoldAdded != 0) StaticFuntion::Landed(false, totalGoldAdded - goldPaid_);
  totalGemAdded = totalGoldAdded = goldPaid_ = gemPaid_ = 0;
  StopAllRoutines();
}

}  // namespace sw
