// The client of the leaderboard lists, the profile upload, the weekly claim and the calls without a caller;
// each operation runs one request task on this object.
#pragma once

#include <functional>
#include <string>

#include "online/rest_records.hpp"
#include "platform/core/component.hpp"

namespace sw {

// Lives on a persistent object named "RestfulClientTopPlayer"; callbacks run on the main thread.
class RestfulClientTopPlayer : public Component {
 public:
  using ListCallback = std::function<void(const ListTopPlayerModel&)>;
  using Action = std::function<void()>;

  // The registered client, found among the loaded objects or made on first use.
  static RestfulClientTopPlayer& Instance();

  void GetTopCampaign(int columnName, int count, const std::string& myID, ListCallback callback);
  void GetTopEndless(const std::string& myID, int count, ListCallback callback);
  void GetTopBossMode(const std::string& myID, int count, ListCallback callback);
  // Either action may be empty.
  void PostPlayer(const PlayerUploadModel& player, Action callback, Action submitfailed);
  void PostTopEndlessClaimReward(const std::string& myId, Action callback);
  void PostTopBossModeClaimReward(const std::string& myId, Action callback);
  // The bare list answer arrives as the `top_ten` of a list record.
  void GetTopPlayerOrderBy(int columnName, int count, ListCallback callback);
  void GetMyRank(int columnName, const std::string& player_id, std::function<void(const PlayerModel&)> callback);
  void DeletePlayer(const std::string& player_id, Action callback);
  // The column's name in a path, or empty for an unknown column.
  static std::string EnumTopPlayerConvertToString(int column);

 private:
  void OnWake() override;
  void OnDestroy() override;
  void GetList(const std::string& path, ListCallback callback, bool bareArray);
  void Claim(const std::string& body, Action callback);
};

}  // namespace sw
