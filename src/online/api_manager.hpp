// The facade of the player service that most of the game calls: login, a player's record, battle results, the
// profile upload and the leaderboards; it also fetches avatar pictures, makes player ids and keeps the revenge
// list of the opponents who beat this player in duels.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "online/rest_records.hpp"
#include "platform/core/component.hpp"
#include "platform/render/scene/sprite_name.hpp"

namespace sw {

class KZVPlayer;
namespace ui {
class Image;
}

// One opponent who beat this player.
struct PlayerPVPData {
  enum State : int { OFFLINE = 0, PLAYING = 1, ONLINE = 2 };
  std::string player_id, player_name;
  int golds_lose = 0, gems_lose = 0;
  std::string avatar_url;
  int avatar_id = -1;
  int state = OFFLINE;    // set by the duel lobby; never stored
  int64_t epochTime = 0;  // milliseconds since 1970 UTC of the last loss
  void Describe(Fields& f) {
    f("player_id", player_id)("player_name", player_name)("golds_lose", golds_lose)("gems_lose", gems_lose)(
        "avatar_url", avatar_url)("avatar_id", avatar_id)("epochTime", epochTime);
  }
};

// The revenge list: the stored list, and an index by player id over the same entries.
struct RevengePVPData {
  std::vector<PlayerPVPData> listRevenge;
  std::map<std::string, PlayerPVPData> playerDict;
  void Describe(Fields& f) { f("listRevenge", listRevenge); }
};

// Lives on a persistent object named "ApiManager"; callbacks run on the main thread.
class ApiManager : public Component {
 public:
  using ResultCallback = std::function<void(int)>;
  using Action = std::function<void()>;
  using ListCallback = std::function<void(const ListTopPlayerModel&)>;
  // The preference key of the revenge list, and how many opponents it keeps.
  static constexpr const char* kRevengeKey = "PVP_Revenge_data";
  static constexpr size_t kMaxRevenge = 10;

  static ApiManager& Instance();

  void DoLogin(const std::string& playerID, const std::string& playerName, int login_type, const std::string& avatarUrl,
               int avatarID, ResultCallback callback);
  // The record comes only with code 0.
  void GetPlayerInfo(const std::string& playerID, std::function<void(int, const PlayerModel*)> callback);
  void DoSubmitPVP(const std::string& playerID, int win, int golds, int gems, int scorePVP, ResultCallback callback);
  void DoSubmitARENA(const std::string& playerID, int arenascore, int arenaround, int arenaindex, int win,
                     ResultCallback callback);
  void DoSubmitPlayerInfo(const PlayerUploadModel& player, Action submitDone, Action submitFailed);
  void GetTopPlayerByCampaign(const std::string& playerID, ListCallback callback);
  void GetTopPlayerByPvPMode(const std::string& playerID, ListCallback callback);
  void GetTopPlayerByEndless(const std::string& playerID, ListCallback callback);
  void GetTopPlayerByBossMode(const std::string& playerID, ListCallback callback);
  // The picture at an http or https address (redirects too, up to a size limit) as a sprite of the whole image,
  // pivot at its centre, 100 pixels a unit; nothing when it cannot be fetched or is no PNG or JPEG picture.
  void GetSpriteFromURL(const std::string& Image_url, std::function<void(const SpriteName* picture)> callback);
  // The same picture set on `img` when it arrives (if the element still exists); the callback hears only of a
  // failure, with nothing.
  void GetSpriteFromURL(ui::Image& img, const std::string& Image_url,
                        std::function<void(const SpriteName* picture)> callback);

  // 32 lowercase hexadecimal digits from the system's random source.
  static std::string randomID();

  void SavePlayerToListRevenge(const KZVPlayer& opp);
  RevengePVPData& LoadRevengeData();
  std::vector<std::string> getListIDRevenge();
  std::vector<PlayerPVPData> SortPlayerPvPList();
  void RemoveListTail(RevengePVPData& revengeData, size_t fromIndex);

 private:
  void OnWake() override;
  void OnDestroy() override;
  void Post(const std::string& path, const std::string& body, ResultCallback callback);

  std::optional<RevengePVPData> revengeData;
};

}  // namespace sw
