// Fonts and texts by the device language, the labels of the home and battle scenes, and the content check
// that finds a text key missing in one language.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "foundation/services/localisation/localize_string.hpp"
#include "foundation/services/localisation/localize_utils.hpp"
#include "platform/app/play_commands.hpp"
#include "platform/services/services_fixture.hpp"
#include "platform/ui/text.hpp"

namespace sw {
namespace {

using KZV::Common::Utils::LocalizeUtils;
using test::ServicesTest;

TEST_F(ServicesTest, FontsAndTheDictionaryFollowTheDeviceLanguage) {
  struct Case {
    const char* locale;
    const char* bold;
    const char* normal;
    const char* family;
    const char* win;
  };
  for (const Case& c :
       {Case{"vi_VN.UTF-8", "Fonts/UTM Neo Sans IntelBold", "Fonts/UTM Neo Sans Intel", "Inter", "Thắng"},
        Case{"en_GB.UTF-8", "Fonts/D-DIN-Bold", "Fonts/D-DIN", "Play", "Win"},
        Case{"de_DE.UTF-8", "Fonts/D-DIN-Bold", "Fonts/D-DIN", "Play", "Win"}}) {
    device.SetLanguage(c.locale);
    LocalizeUtils::OnInitialized();
    const LocalizeUtils& texts = LocalizeUtils::Instance();
    EXPECT_EQ(texts.GetFont(true).name, c.bold) << c.locale;
    EXPECT_EQ(texts.GetFont(true).face, TextFace::Bold);
    EXPECT_EQ(texts.GetFont(false).name, c.normal);
    EXPECT_EQ(texts.GetFont(false).family, c.family);
    EXPECT_EQ(texts.GetLocalizedValue("pvp_title_win"), c.win);
    EXPECT_EQ(texts.GetLocalizedValue("no_such_key"), "");
  }
  EXPECT_EQ(LocalizeString::GetLocalizeStringByKey("", "fallback"), "fallback");
  EXPECT_EQ(LocalizeString::GetLocalizeStringByKey("home_cancel", "fallback"), "Cancel");
}

// A text under `parent` at a path of children, made as the scene would hold it.
Text& Label(Transform& parent, const std::string& name) { return World::Get().Create(name, &parent).Add<Text>(); }

TEST_F(ServicesTest, TheHomeScreenFillsItsLabelsBarsButtonsAndPanels) {
  device.SetLanguage("vi");
  LocalizeUtils::OnInitialized();
  Object& home = World::Get().Create("Home");
  home.SetActive(false);
  auto& strings = home.Add<LocalizeString>();
  strings.SceneHome = true;
  Text& watch2 = Label(home.transform(), "Watch2");
  strings.label("home_watch2") = Ref<Text>(watch2);
  // A difficulty bar: children 0 to 2, each with its label as child 1.
  Transform& bar = World::Get().Create("Bar", &home.transform()).transform();
  for (int i = 0; i < 3; ++i) {
    Transform& button = World::Get().Create("Mode", &bar).transform();
    World::Get().Create("Icon", &button);
    Label(button, "Label");
  }
  strings.difficultlybar1 = Ref<Transform>(bar);
  // The duel panel with one title found by its descendant's name.
  Transform& pvp = World::Get().Create("Pvp", &home.transform()).transform();
  Text& revenge = Label(World::Get().Create("Row", &pvp).transform(), "txtRevenge");
  strings.tf_pvp = Ref<Transform>(pvp);
  // The challenge panel by name paths.
  Transform& challenge = World::Get().Create("Challenge", &home.transform()).transform();
  Text& noRevival =
      Label(World::Get()
                .Create("ChanllegeNoRevival", &World::Get().Create("footer_contain", &challenge).transform())
                .transform(),
            "require");
  strings.ChallengeUI = Ref<Transform>(challenge);
  // An achievement row's claim label is child 0 of its child 5.
  Transform& achievements = World::Get().Create("Achievements", &home.transform()).transform();
  Transform& row = World::Get().Create("Row", &achievements).transform();
  for (int i = 0; i < 5; ++i) World::Get().Create("Part", &row);
  Text& claim = Label(World::Get().Create("Claim", &row).transform(), "Label");
  strings.ContainClaimAchievement = Ref<Transform>(achievements);
  home.SetActive(true);
  Frames(1);

  EXPECT_EQ(watch2.text, "Xem");
  EXPECT_EQ(watch2.font, TextFace::Bold);
  EXPECT_EQ(bar.child(2).child(1).object().Require<Text>().text, "Điên cuồng");
  EXPECT_EQ(revenge.text, "Phục thù");
  EXPECT_EQ(claim.text, "Nhận");
  EXPECT_EQ(noRevival.text, "Không hồi sinh");
  EXPECT_EQ(noRevival.font, TextFace::Regular) << "the challenge panel keeps its font";
}

TEST_F(ServicesTest, TheBattleFillsItsOwnLabelsAndSkipsEmptyFields) {
  Object& battle = World::Get().Create("Battle");
  battle.SetActive(false);
  auto& strings = battle.Add<LocalizeString>();
  Text& cancel = Label(battle.transform(), "Cancel");
  Text& untouched = Label(battle.transform(), "Watch");
  untouched.text = "as authored";
  strings.label("gameplay_cancel") = Ref<Text>(cancel);
  battle.SetActive(true);
  Frames(1);
  EXPECT_EQ(cancel.text, "Cancel");
  EXPECT_EQ(untouched.text, "as authored");
  LocalizeString::SetLocalizeStringByKey("home_watch", nullptr, true);  // no widget: nothing happens
}

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(ServicesTest, TheContentCheckNamesEveryTextKeyMissingInEitherLanguage) {
  auto check = [] {
    for (auto& [name, run] : PlayCommands::ContentChecks())
      if (name == "text keys") return run();
    ADD_FAILURE() << "no text check";
    return std::vector<std::string>{};
  };
  EXPECT_EQ(check(), std::vector<std::string>{});

  // A copy of the texts with one string gone from Vietnamese and one dictionary entry from English.
  namespace fs = std::filesystem;
  fs::path copy = fs::temp_directory_path() / ("texts_" + std::to_string(::getpid()));
  fs::remove_all(copy);
  fs::create_directories(copy);
  fs::copy(AssetRoot() + "/text", copy / "text", fs::copy_options::recursive);
  fs::copy(AssetRoot() + "/data", copy / "data", fs::copy_options::recursive);
  fs::path vi = copy / "text/vi/strings.xml";
  std::string strings =
      std::regex_replace(ReadAll(vi), std::regex(R"(\s*<string name="plugin_no">[^<]*</string>)"), "");
  std::ofstream(vi) << strings;
  fs::path en = copy / "data/Localize/LocalizedBossMode/localizedBossMode_en.json";
  std::string json = std::regex_replace(ReadAll(en), std::regex(R"(\s*\{"key": "pvp_title_rank"[^}]*\},)"), "");
  std::ofstream(en) << json;
  setenv("STARWAKE_ASSETS", copy.c_str(), 1);
  EXPECT_EQ(check(),
            (std::vector<std::string>{
                "text/vi: the text key \"plugin_no\" is missing",
                "data/Localize/LocalizedBossMode/localizedBossMode_en.json: the text key \"pvp_title_rank\" is "
                "missing"}));
  // A key given twice in a table is an error of that table.
  fs::path vij = copy / "data/Localize/LocalizedBossMode/localizedBossMode_vi.json";
  std::ofstream(vij)
      << R"({"items": [{"key": "pvp_title_win", "value": "Thắng"}, {"key": "pvp_title_win", "value": "X"}]})";
  EXPECT_THROW(LocalizeUtils::ReadTexts(LocalizeUtils::kVietnameseTexts), ContentError);
  // The other language's table is not parsed, so its fault does not stop an English game.
  device.SetLanguage("en_GB.UTF-8");
  EXPECT_NO_THROW(LocalizeUtils::OnInitialized());
  EXPECT_EQ(LocalizeUtils::Instance().GetLocalizedValue("pvp_title_win"), "Win");
  unsetenv("STARWAKE_ASSETS");
  fs::remove_all(copy);
}

}  // namespace
}  // namespace sw
