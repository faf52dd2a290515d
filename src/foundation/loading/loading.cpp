/*
 * Runs the screen between scenes: it clears what the last run left, shows a tip or the players,
 * and loads the next scene. At boot and in solo modes the picture's animation event starts the
 * load, which switches scenes as soon as it is ready. Duel, arena and team modes first send
 * simulated progress, then hold the loaded scene until the other side is ready too. Both routes
 * meet in StartLoading, which lets one start through. The rest of the game is reached through
 * LoadingLinks, where an unset link does nothing or yields a fallback.
 */
#include "foundation/loading/loading.hpp"

#include <fmt/format.h>

#include <cmath>

#include "foundation/effects/sweep.hpp"
#include "foundation/state/pending_prize.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/render/scene/scene_camera.hpp"
#include "platform/render/scene/sprite_catalog.hpp"

namespace sw {

SW_COMPONENT(Loading);
SW_ACTION(Loading, EventTriggerLoading);
SW_ACTION(Loading, SetDefResoluiton);

namespace {

// Objects of a battle that may still be out when a loading scene starts, by tag.
constexpr const char* kLeftoverTags[] = {"bullet_enemy", "bullet_player", "enemy", "Explosion", "coin", "EffectHome"};
// Doubles as the message that a device has finished loading, so simulated progress has to stay
// below it.
constexpr int kLoadedPercent = 100;

template <class F, class... Args>
void Call(const F& link, Args&&... args) {
  if (link) link(std::forward<Args>(args)...);
}

// T is deduced from the fallback, so the fallback must have the type the caller wants back; hence
// the int cast in mode().
template <class T, class F>
T Ask(const F& link, T fallback) {
  return link ? link() : fallback;
}

std::string Localized(const std::string& key) { return LoadingLinks::localized ? LoadingLinks::localized(key) : ""; }

LoadingPlayer PlayerOf(bool opponent) {
  return LoadingLinks::player ? LoadingLinks::player(opponent) : LoadingPlayer{};
}

Text* TextAt(Transform& t) { return t.object().Get<Text>(); }
ui::Image* ImageAt(Transform& t) { return t.object().Get<ui::Image>(); }

// Empty when no descendant has the name and when the one found lacks the component, so users test
// the result first.
template <class T>
Ref<T> Named(Transform& root, const char* name) {
  Transform* t = root.FindDeep(name);
  return t ? Ref<T>(t->object().Get<T>()) : Ref<T>();
}

}  // namespace

void Loading::Describe(Fields& f) {
  f("loadingGameobject", loadingGameobject, kOptional)("loading_sprite", loading_sprite, kOptional)(
      "tips_sprite", tips_sprite)("txt_tips", txt_tips, kOptional)("tr_canvas", tr_canvas, kOptional)(
      "tr_myInfo", tr_myInfo, kOptional)("tr_oppinfo", tr_oppinfo, kOptional)("toastUI", toastUI, kOptional)(
      "loading_bar", loading_bar, kOptional)("bootObjects", bootObjects, kOptional);
}

// Asked afresh at every call, so a mode changed during the load steers the checks that come after
// it. With no link it is the normal campaign.
LoadingMode Loading::mode() const {
  return static_cast<LoadingMode>(Ask(LoadingLinks::playMode, static_cast<int>(LoadingMode::CampaignNormal)));
}

bool Loading::duelOrArena() const { return mode() == LoadingMode::Duel || mode() == LoadingMode::Arena; }

bool Loading::teamMode() const { return mode() == LoadingMode::CampaignTeam || mode() == LoadingMode::BossEventTeam; }

// Acts for the two-player modes alone. Listening starts before anything is sent, so an answer from
// the other device finds a receiver.
void Loading::OnWake() {
  switch (mode()) {
    case LoadingMode::Duel:
      Listen();
      my_loading_process_txt = Ref<Text>(TextAt(tr_myInfo->child(3)));
      other_loading_process_txt = Ref<Text>(TextAt(tr_oppinfo->child(3)));
      SetUIPlayerInfo(*tr_myInfo, PlayerOf(false));
      SetUIPlayerInfo(*tr_oppinfo, PlayerOf(true));
      StartRoutine(SimulateLoading(true));
      Call(LoadingLinks::sendArenaInfo);
      break;
    case LoadingMode::Arena:
      Listen();
      // Has to precede the progress routine and the setters, which write through the references it
      // finds.
      GetUIData();
      StartRoutine(SimulateLoading(true));
      SetUIinfoArena();
      SetInfoPlayerArena(myinfo, PlayerOf(false));
      SetInfoPlayerArena(oppinfo, PlayerOf(true));
      Call(LoadingLinks::sendArenaInfo);
      break;
    case LoadingMode::CampaignTeam:
    case LoadingMode::BossEventTeam:
      Listen();
      StartRoutine(SimulateLoading(false));
      break;
    default:
      break;
  }
}

void Loading::OnStart() {
  ResetRunState();
  // These screens were filled in OnWake and show no tip.
  if (duelOrArena()) return;
  if (teamMode()) {
    // The picture only: the text is kept for the partner's progress.
    if (!tips_sprite.empty() && loading_sprite)
      loading_sprite->image = tips_sprite[Random::Range(0, static_cast<int>(tips_sprite.size()))];
    if (txt_tips) txt_tips->object().SetActive(true);
    return;
  }
  CoverScreen();
  if (boot()) {
    // A prize whose display the last game did not live to see is paid before anything shows the wallet.
    PendingPrize::PayAll();
    KeepServices();
    Call(LoadingLinks::initVip);
    Call(LoadingLinks::initLocalisation);
    if (txt_tips) txt_tips->object().SetActive(false);
    SetFpsIOS();
    Call(LoadingLinks::playHomeMusic);
    Call(LoadingLinks::attributionEvent, std::string("af_season"), std::string("af_season_start"), std::string("1"));
    return;
  }
  // The animation carries the event that starts the load, so its speed decides how long the tip
  // stays up.
  if (Animator* animator = PictureAnimator()) animator->speed = kTipAnimatorSpeed;
  if (!tips_sprite.empty()) ShowTip(Random::Range(0, static_cast<int>(tips_sprite.size())));
}

// The animator of the loading picture: on this object, whose animation event starts the load, or on the picture.
Animator* Loading::PictureAnimator() const {
  if (Animator* own = Get<Animator>()) return own;
  return loadingGameobject ? loadingGameobject->Get<Animator>() : nullptr;
}

void Loading::ResetRunState() {
  // A battle may end paused or in slow motion; sound, time scale and physics step return to normal
  // here in every mode.
  if (AudioSystem* audio = Engine::audio()) audio->SetPaused(false);
  Time::SetScale(1);
  Time::SetPhysicsStep(kPhysicsStep);
  Call(LoadingLinks::clearRunFlags);
  // Gathered first and swept afterwards, because despawning during the walk could change the
  // collection being walked.
  std::vector<Object*> leftovers;
  World::Get().ForEachObject([&](Object& o) {
    if (!o.activeInHierarchy() || o.destroying()) return;
    for (const char* tag : kLeftoverTags)
      if (o.CompareTag(tag)) leftovers.push_back(&o);
  });
  for (Object* o : leftovers) SweepAway(*o);
}

// Scales the picture so that it covers the whole view, whichever of its sides is the shorter for the screen.
void Loading::CoverScreen() {
  if (!loadingGameobject || !loading_sprite || loading_sprite->image.empty()) return;
  const SpriteEntry* entry = loading_sprite->image.entry();
  if (!entry || entry->worldSize.x <= 0 || entry->worldSize.y <= 0) return;
  // Half sizes in world units, to compare with the camera's half height.
  float w = entry->worldSize.x * 0.5f, h = entry->worldSize.y * 0.5f;
  SceneCamera* camera = SceneCamera::Main();
  float s = camera ? camera->halfHeight : SceneCamera::kDefaultHalfHeight;
  float r = SceneCamera::kAspect;
  // A picture relatively wider than the view is fitted by height, otherwise by width, and the
  // other side overflows. For a 10 by 20 picture, half height 5 and aspect 0.5625, the scale is 5
  // × 0.5625 / 5 = 0.5625: the width fits at 5.625 and the height, 11.25, exceeds the view's 10.
  float scale = r < w / h ? s / h : s * r / w;
  loadingGameobject->transform().SetLocalScale({scale, scale});
}

// Shows tip picture `index` and, for the first seven, its text in bold.
void Loading::ShowTip(int index) {
  if (index >= 0 && index < static_cast<int>(tips_sprite.size()) && loading_sprite)
    loading_sprite->image = tips_sprite[index];
  if (!txt_tips) return;
  constexpr int kTips = static_cast<int>(std::size(kTipKeys));
  if (index < 0 || index >= kTips) return;
  Call(LoadingLinks::setLocalizedText, *txt_tips, std::string(kTipKeys[index]), true);
}

// The objects that live from the first start to the end of the game wake once, at the boot; their DontDestroy
// takes them out of the boot scene as they wake.
void Loading::KeepServices() {
  if (bootObjects) bootObjects->SetActive(true);
}

void Loading::SetFpsIOS() {
  Engine::device().SetTargetFrameRate(kTargetFrameRate);
  Engine::device().SetScreenMaySleep(false);
  SetDebugLog(false);
}

// The flag pairs each start with one stop, so the paths that end listening (the handshake, the way
// home, OnDestroy) may overlap without stopping twice.
void Loading::Listen() {
  if (listening_) return;
  listening_ = true;
  Call(LoadingLinks::listen, *this);
}

void Loading::StopListening() {
  if (!listening_) return;
  listening_ = false;
  Call(LoadingLinks::stopListening, *this);
}

void Loading::OnDestroy() {
  StopListening();
  // A load still held back never activates once this scene is gone.
  if (_asyn && !_asyn->allowActivation) _asyn->Abandon();
}

// A scene that does not exist must not hold the player on this screen: it is reported, and the player goes home
// in the ordinary mode, leaving a realtime room behind. False when `name` is not what loads.
bool Loading::LoadScene(const std::string& name, bool activateWhenReady) {
  if (Scenes::Exists(name)) {
    _asyn = Scenes::LoadAsync(name);
    // Set straight after the request, so a battle that must wait is held back before it can take
    // over the screen.
    _asyn->allowActivation = activateWhenReady;
    return true;
  }
  const bool home = Scenes::Exists(kHomeScene);  // false too when home itself is what is missing
  ReportError("Loading", "no scene \"" + name + "\" to load" + (home ? "; going home" : ""));
  // With home missing as well, no load is started and the screen stays.
  if (!home) return false;
  if (duelOrArena() || teamMode()) {
    // Listening ends before the room is left, so nothing that leaving sets off reaches this
    // screen.
    StopListening();
    Call(LoadingLinks::leaveRoom);
  }
  Call(LoadingLinks::setPlayMode, static_cast<int>(LoadingMode::CampaignNormal));
  TargetSceneName = kHomeScene;
  // Not held back here; the false returned below tells LoadTarget to skip the wait for the other
  // side.
  _asyn = Scenes::LoadAsync(kHomeScene);
  return false;
}

void Loading::EventTriggerLoading() { StartRoutine(StartLoading()); }

// The load runs once, however its start arrives (the picture's event, or the end of the simulated progress).
Routine Loading::StartLoading() {
  if (loadingStarted_) co_return;
  // Set before the wait, since LoadTarget can be suspended for many frames while a second start
  // arrives.
  loadingStarted_ = true;
  co_await LoadTarget();
}

// Boot goes to onboarding or home, two-player modes load their target held back, and the rest load
// it and switch at once.
Routine Loading::LoadTarget() {
  if (boot()) {
    // An unset link counts as on. While onboarding is on, neither branch fetches the server time.
    if (Ask(LoadingLinks::onboardingOn, true)) {
      if (Engine::prefs().GetInt("OnboardingComplete") == 0) {
        Call(LoadingLinks::clearShipOverrides);
        Engine::prefs().SetInt("SelectedMainShip", 1);
        Call(LoadingLinks::setPlayMode, static_cast<int>(LoadingMode::Onboarding));
        LoadScene("Onboarding", true);
      } else {
        LoadScene(kHomeScene, true);
      }
      co_return;
    }
    // Home is not requested until the fetch has finished. An unset network link counts as offline
    // and skips it.
    if (Ask(LoadingLinks::networkAvailable, false) && LoadingLinks::fetchServerTime)
      co_await LoadingLinks::fetchServerTime();
    LoadScene(kHomeScene, true);
    co_return;
  }
  if (duelOrArena()) {
    // A false result means that home is loading instead, so there is no battle to hold.
    if (LoadScene(TargetSceneName, false)) co_await WaitForBothSides(true);
  } else if (teamMode()) {
    if (LoadScene(TargetSceneName, false)) co_await WaitForBothSides(false);
  } else {
    LoadScene(TargetSceneName, true);
  }
}

// Holds the battle until this device has loaded and the other one has said so too.
Routine Loading::WaitForBothSides(bool showProgress) {
  if (!_asyn) co_return;
  for (;;) {
    // Reaching kLoadedProgress counts as loaded although the scene is still held back. sentLoaded_
    // keeps the message from going out again each frame.
    if (_asyn->progress() >= kLoadedProgress && !sentLoaded_) {
      sentLoaded_ = true;
      Call(LoadingLinks::sendLoading, kLoadedPercent);
      DebugLog("send battle loading");
      if (showProgress) SetProgressText(my_loading_process_txt, kLoadedPercent);
    }
    // The other flag comes from OnBattleLoading, or in team mode from OnPlayerLeftRoom, which
    // frees a player left alone.
    if (sentLoaded_ && is_OtherLoadingDone) break;
    co_await NextFrame();
  }
  if (showProgress) {
    SetProgressText(my_loading_process_txt, kLoadedPercent);
    SetProgressText(other_loading_process_txt, kLoadedPercent);
  }
  // The room is still listened to during this pause, so an opponent who leaves now can still send
  // the player home; after StopListening the switch goes ahead.
  co_await Seconds(kHandshakeDelay);
  StopListening();
  _asyn->allowActivation = true;
}

// Steady, never falling progress for the other device while this one has not begun to load.
Routine Loading::SimulateLoading(bool showProgress) {
  int value = 0;
  for (int i = 0; i < kSimulatedSteps; ++i) {
    // The upper bound is exclusive, as in the tip pick: step 2 draws 18 to 26 and step 3 draws 27
    // to 35, so the value cannot fall.
    value = Random::Range(9 * i, 9 * i + 9);
    Call(LoadingLinks::sendLoading, value);
    if (showProgress) SetProgressText(my_loading_process_txt, value);
    co_await Seconds(kSimulatedStep);
  }
  // Continues from the last value and reaches 99 at most. Drawing 100 would tell the other device
  // that this one had loaded.
  value = Random::Range(value, kLoadedPercent);
  Call(LoadingLinks::sendLoading, value);
  if (showProgress) SetProgressText(my_loading_process_txt, value);
  co_await Seconds(kSimulatedStep);
  // The real load begins here, after the simulated steps, unless something else has already
  // started it.
  co_await StartLoading();
}

// The bar's first half follows the picture's animation and its second half the load. A load
// halfway to kLoadedProgress shows 0.5 + 0.5 × 0.5 = 0.75.
void Loading::OnFrame() {
  if (!loading_bar) return;
  float shown = 0;
  if (_asyn) {
    shown = 0.5f + 0.5f * std::min(_asyn->progress() / kLoadedProgress, 1.f);
  } else if (Animator* animator = PictureAnimator(); animator && !animator->controllerName().empty()) {
    shown = 0.5f * std::clamp(animator->normalizedTime(), 0.f, 1.f);
  }
  // Raised but not lowered, so the change from animation to load cannot pull the bar back.
  if (shown > loading_bar->value) loading_bar->SetValue(shown);
}

// Takes the other device's progress. A value of 100 sets the flag WaitForBothSides polls and is
// not written here; in duel and arena that routine writes both final texts.
void Loading::OnBattleLoading(int percent) {
  if (duelOrArena()) {
    if (percent == kLoadedPercent)
      is_OtherLoadingDone = true;
    else
      SetProgressText(other_loading_process_txt, percent);
  } else if (teamMode()) {
    if (percent == kLoadedPercent)
      is_OtherLoadingDone = true;
    else if (txt_tips)
      txt_tips->text = fmt::format("Waiting other player ...{}%", percent);
  }
}

// In duel and arena the match's stakes are credited to this player and the screen goes home. A
// team run goes on alone in the matching single mode.
void Loading::OnPlayerLeftRoom() {
  if (duelOrArena()) {
    LoadingMatch match = Ask(LoadingLinks::match, LoadingMatch{});
    Call(LoadingLinks::addGold, match.stakeGold);
    Call(LoadingLinks::addGem, match.stakeGem);
    // Stopped first, or the progress routine or the wait could still start or activate the battle
    // while the way home runs.
    StopAllRoutines();
    StartRoutine(BackToHome());
  } else if (teamMode()) {
    // Releases WaitForBothSides, which would otherwise wait for a partner who is gone.
    is_OtherLoadingDone = true;
    LoadingMode single = LoadingMode::BossEvent;
    if (mode() == LoadingMode::CampaignTeam) {
      int difficulty = Ask(LoadingLinks::difficulty, 0);
      single = difficulty == 1   ? LoadingMode::CampaignHard
               : difficulty == 2 ? LoadingMode::CampaignCrazy
                                 : LoadingMode::CampaignNormal;
    }
    // Once mode() reports the single mode, later room progress is ignored, and a load not yet
    // begun takes LoadTarget's ordinary branch.
    Call(LoadingLinks::setPlayMode, static_cast<int>(single));
  }
}

// Acts on false alone, and just in duel and arena. Unlike an opponent's leaving, this credits no
// stakes.
void Loading::OnConnectionNetwork(bool tillConnected) {
  if (tillConnected || !duelOrArena()) return;
  StopAllRoutines();
  StartRoutine(BackToHome());
}

// The opponent's details can arrive after OnWake has filled the panel, so it is filled again from
// the link.
void Loading::OnReceiveArenaInfo() {
  LoadingPlayer opponent = PlayerOf(true);
  if (mode() == LoadingMode::Arena)
    SetInfoPlayerArena(oppinfo, opponent);
  else if (tr_oppinfo)
    SetUIPlayerInfo(*tr_oppinfo, opponent);
}

// Shows the notice, leaves the room and goes home after a delay. The scene change goes through a
// link and not _asyn, so a battle held back stays held until OnDestroy abandons it.
Routine Loading::BackToHome() {
  if (toastUI) {
    toastUI->SetActive(true);
    if (Transform* t = toastUI->transform().FindDeep("txtToastNotify"))
      if (Text* text = TextAt(*t)) text->text = Localized("pvp_title_opponent_has_left");
  }
  Call(LoadingLinks::leaveRoom);
  co_await Seconds(kBackHomeDelay);
  StopListening();
  Call(LoadingLinks::resetPlayers);
  Call(LoadingLinks::setPlayMode, static_cast<int>(LoadingMode::CampaignNormal));
  Call(LoadingLinks::loadSceneName, std::string("Home"));
}

void Loading::SetProgressText(const Ref<Text>& text, int percent) {
  if (text) text->text = fmt::format("{}%", percent);
}

// The duel panel: avatar at child 1/0/0, name at 2, progress at 3, main ship at 4/0, tiny ships at 5/0 and 5/1.
void Loading::SetUIPlayerInfo(Transform& panel, const LoadingPlayer& player) {
  SetAvatar(Ref<ui::Image>(ImageAt(panel.child(1).child(0).child(0))), player);
  if (Text* name = TextAt(panel.child(2))) name->text = player.nick;
  ShowPicture(ImageAt(panel.child(4).child(0)), LoadingSprites::MainShip, player.mainShip);
  // The player data holds one tiny ship, so both slots show the same picture.
  ShowPicture(ImageAt(panel.child(5).child(0)), LoadingSprites::TinyShip, player.tinyShip);
  ShowPicture(ImageAt(panel.child(5).child(1)), LoadingSprites::TinyShip, player.tinyShip);
  SetVip(Named<Text>(panel, "txtVipStatus").get(), Named<ui::Image>(panel, "imgIconVIP").get(), player.vipIndex);
}

// Looks the arena screen's parts up by name once and keeps references to them. A part that is not
// found stays empty and the setters pass over it.
void Loading::GetUIData() {
  if (!tr_canvas) return;
  Transform& root = *tr_canvas;
  if (Transform* arena = root.FindDeep("arenaInfo")) {
    infoUIArena.txt_arena = Named<Text>(*arena, "txt_arena");
    infoUIArena.txt_level = Named<Text>(*arena, "txt_level");
    infoUIArena.img_arena = Named<ui::Image>(*arena, "img_arena");
    infoUIArena.img_level = Named<ui::Image>(*arena, "img_level");
  }
  auto fill = [&](const char* name, PlayerInfoUI& ui) {
    Transform* p = root.FindDeep(name);
    if (!p) return;
    ui.txt_name = Named<Text>(*p, "txt_name");
    ui.img_avatar = Named<ui::Image>(*p, "img_avatar");
    ui.img_mainship = Named<ui::Image>(*p, "img_mainship");
    ui.img_tinyship = Named<ui::Image>(*p, "img_tinyship");
    ui.img_item = Named<ui::Image>(*p, "img_item");
    ui.txt_loading = Named<Text>(*p, "txt_loading");
    ui.txt_vipStatus = Named<Text>(*p, "txtVipStatus");
    ui.img_vipIcon = Named<ui::Image>(*p, "imgIconVIP");
  };
  fill("myInfo", myinfo);
  fill("oppInfo", oppinfo);
  my_loading_process_txt = myinfo.txt_loading;
  other_loading_process_txt = oppinfo.txt_loading;
}

void Loading::SetUIinfoArena() {
  LoadingMatch match = Ask(LoadingLinks::match, LoadingMatch{});
  // A summon match shows a fixed title and its own icon in the level image, with no round text;
  // the arena image is left as it is.
  if (match.gameType == LoadingMatch::kSummonWar) {
    if (infoUIArena.txt_arena) infoUIArena.txt_arena->text = "SUMMONER";
    ShowPicture(infoUIArena.img_level.get(), Ask(LoadingLinks::summonerIcon, std::optional<SpriteName>()));
    if (infoUIArena.txt_level) infoUIArena.txt_level->text.clear();
    return;
  }
  ShowPicture(infoUIArena.img_arena.get(), Ask(LoadingLinks::arenaSprite, std::optional<SpriteName>()));
  ShowPicture(infoUIArena.img_level.get(), Ask(LoadingLinks::levelArenaSprite, std::optional<SpriteName>()));
  if (infoUIArena.txt_arena) {
    auto name = LoadingLinks::arenaName ? LoadingLinks::arenaName(match.arenaIndex) : std::nullopt;
    infoUIArena.txt_arena->text = name.value_or("");
  }
  // arenaLevel counts from 0, so 0 reads "ROUND 1".
  if (infoUIArena.txt_level) infoUIArena.txt_level->text = fmt::format("ROUND {}", match.arenaLevel + 1);
}

void Loading::SetInfoPlayerArena(PlayerInfoUI& panel, const LoadingPlayer& player) {
  SetAvatar(panel.img_avatar, player);
  if (panel.txt_name) panel.txt_name->text = player.nick;
  ShowPicture(panel.img_mainship.get(), LoadingSprites::MainShip, player.mainShip);
  ShowPicture(panel.img_tinyship.get(), LoadingSprites::TinyShip, player.tinyShip);
  ShowPicture(panel.img_item.get(), LoadingSprites::SupportItem, player.supportItem);
  SetVip(panel.txt_vipStatus.get(), panel.img_vipIcon.get(), player.vipIndex);
}

// An avatar with an address is downloaded and shown when it arrives; without one, avatarId picks
// from the sprite table.
void Loading::SetAvatar(const Ref<ui::Image>& image, const LoadingPlayer& player) {
  if (!image) return;
  if (player.avatarUrl.empty()) return ShowPicture(image.get(), LoadingSprites::Avatar, player.avatarId);
  ShowPicture(image.get(), std::nullopt);  // until the download arrives; a failed one leaves it empty
  if (!LoadingLinks::downloadPicture) return;
  // The callback holds its own copy of the reference and nothing of this screen, so a download
  // that ends after the image is gone changes nothing.
  LoadingLinks::downloadPicture(player.avatarUrl, [image](std::optional<SpriteName> sprite) {
    if (image) ShowPicture(image.get(), sprite);
  });
}

// Level 0 hides both parts, level 1 shows the text alone, and level 3 shows "VIP3" with icon 1.
void Loading::SetVip(Text* text, ui::Image* icon, int vipIndex) {
  constexpr int kFirstIconLevel = 2;  // icon k belongs to VIP level k + 2
  if (text) {
    text->object().SetActive(vipIndex >= 1);
    if (vipIndex >= 1) text->text = fmt::format("VIP{}", vipIndex);
  }
  if (icon) {
    icon->object().SetActive(vipIndex >= kFirstIconLevel);
    if (vipIndex >= kFirstIconLevel) ShowPicture(icon, LoadingSprites::VipIcon, vipIndex - kFirstIconLevel);
  }
}

// A number from the other device may lie outside the registry's table: then the image shows nothing.
void Loading::ShowPicture(ui::Image* image, LoadingSprites table, int index) {
  const std::vector<SpriteName>* sprites = LoadingLinks::spriteTable ? LoadingLinks::spriteTable(table) : nullptr;
  if (!sprites || index < 0 || index >= static_cast<int>(sprites->size())) return ShowPicture(image, std::nullopt);
  ShowPicture(image, (*sprites)[index]);
}

void Loading::ShowPicture(ui::Image* image, const std::optional<SpriteName>& sprite) {
  if (!image) return;
  // No sprite, or an empty one, switches the image off. With no sprite the previous one stays
  // assigned but is not drawn.
  image->SetEnabled(sprite.has_value() && !sprite->empty());
  if (sprite) image->sprite = *sprite;
}

// Graphics quality: 3 renders 1080 pixels wide, 2 at most 635 and 1 at most 540, keeping the screen's aspect.
void Loading::SetDefResoluiton() {
  PrefStore& prefs = Engine::prefs();
  // A stored 0 counts as no choice yet and becomes the medium quality, which is saved.
  if (prefs.GetInt("QualityGraphic") == 0) prefs.SetInt("QualityGraphic", 2);
  Vec2 screen = Engine::device().renderSize();
  if (screen.x <= 0 || screen.y <= 0) return;
  auto size = QualityResolution(static_cast<int>(prefs.GetInt("QualityGraphic")), static_cast<int>(screen.x),
                                static_cast<int>(screen.y));
  // A quality other than 1, 2 or 3 yields no size and leaves the resolution alone.
  if (size) Call(LoadingLinks::setResolution, size->width, size->height);
}

// Picks a width by quality and derives the height from the screen's aspect. On a 1080 by 1920
// screen, quality 2 gives 635 by 1129 and quality 1 gives 540 by 960.
std::optional<ScreenSize> QualityResolution(int quality, int width, int height) {
  constexpr float kHighWidth = 1080, kMediumWidth = 635.2941f, kLowWidth = 540;
  if (width <= 0 || height <= 0) return std::nullopt;
  float r = static_cast<float>(width) / static_cast<float>(height);
  auto at = [&](float w) {
    return ScreenSize{static_cast<int>(std::nearbyint(w)), static_cast<int>(std::nearbyint(w / r))};
  };
  switch (quality) {
    case 3:
      return at(kHighWidth);
    case 2:
      // Compared with the rounded width, so a screen 635 wide or narrower keeps its own size.
      // Quality 3 has no such check and gives 1080 on a narrower screen too.
      return width > std::nearbyint(kMediumWidth) ? at(kMediumWidth) : ScreenSize{width, height};
    case 1:
      return width > kLowWidth ? at(kLowWidth) : ScreenSize{width, height};
    default:
      return std::nullopt;
  }
}

}  // namespace sw
