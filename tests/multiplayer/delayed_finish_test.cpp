// The delayed run of a finished battle's action waits 0.1 s of game time.
#include <gtest/gtest.h>

#include "multiplayer/photon_client.hpp"
#include "platform/core/component.hpp"
#include "platform/core/world.hpp"

namespace sw {
namespace {

class Host : public Component {};

TEST(PhotonClientDelay, RunsTheActionAfterATenthOfASecondOfGameTime) {
  Object& o = World::Get().Create("Host");
  Host& host = o.Add<Host>();
  int runs = 0;
  host.StartRoutine(PhotonClient::DoDelay_HandleEventPvPBattleFinished([&] { ++runs; }));
  for (int i = 0; i < 5; ++i) World::Get().Frame();
  EXPECT_EQ(runs, 0);  // 5 frames are 0.083 s
  for (int i = 0; i < 2; ++i) World::Get().Frame();
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace sw
