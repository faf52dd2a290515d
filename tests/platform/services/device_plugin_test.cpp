// The local plugin: its calls are checked, its strings follow the device language, and its screens appear,
// answer and go away.
#include "platform/services/device_plugin.hpp"

#include "platform/core/errors.hpp"
#include "platform/services/plugin_screen.hpp"
#include "platform/ui/text.hpp"
#include "services_fixture.hpp"

namespace sw {
namespace {

constexpr const char* kToast = "com.tovik.rumbo.SToast";
constexpr const char* kAppRate = "com.tovik.rumbo.AppRate";

using test::ServicesTest;

std::string TextAt(const std::string& path) {
  // An object that is missing or inactive gives a marker text, so a comparison fails with a
  // readable message instead of following a null pointer.
  Object* o = ServicesTest::Shown(path);
  return o ? o->Require<Text>().text : "(hidden)";
}

TEST_F(ServicesTest, StringsFollowTheDeviceLanguageAndFallBackToEnglish) {
  DevicePlugin plugin;
  // The setting carries a region and an encoding as well; the language part, vi, must still be
  // found in it. French has no texts here, so it gets the English ones.
  device.SetLanguage("vi_VN.UTF-8");
  EXPECT_EQ(plugin.String("plugin_yes"), "Đồng ý");
  // std::get throws if the call returns another type than a string, so the result's type is
  // checked along with its text.
  EXPECT_EQ(std::get<std::string>(plugin.CallStatic(kToast, "getStringByResKey", {PluginContext{}, "home_cancel"})),
            "Hủy");
  device.SetLanguage("fr_FR.UTF-8");
  EXPECT_EQ(plugin.String("plugin_yes"), "Yes");
  EXPECT_EQ(plugin.String("no_such_key"), "");
  // A state method picks the on or off text.
  EXPECT_EQ(std::get<std::string>(plugin.CallStatic(kToast, "getSoundState", {PluginContext{}, int64_t{0}})),
            "Sound off");
}

TEST_F(ServicesTest, ACallThatDoesNotMatchThePluginIsAnErrorOfThatCall) {
  DevicePlugin plugin;
  struct Case {
    const char* cls;
    const char* method;
    PluginArgs args;
  };
  // Each row breaks one thing: the method, the class, the kind of the first argument, the order or
  // number of the arguments, or, in the last row, a listener that is null.
  const Case cases[] = {
      {kAppRate, "noSuchMethod", {PluginActivity{}}},
      {"com.tovik.rumbo.NoSuchClass", "rateApp", {PluginActivity{}}},
      {kAppRate, "rateApp", {PluginContext{}}},                          // the activity is asked for
      {kToast, "showRedToast", {PluginActivity{}, "text", int64_t{0}}},  // the context is asked for
      {kToast, "showRedToast", {PluginContext{}, int64_t{0}, "text"}},   // text and duration swapped
      {kAppRate, "openFacebookPage", {PluginActivity{}, "link"}},        // the web address is missing
      {kToast, "showConfirmationDialog", {PluginActivity{}, std::shared_ptr<PluginConfirmationListener>()}},
  };
  for (const Case& c : cases)
    EXPECT_THROW(plugin.CallStatic(c.cls, c.method, c.args), EngineError) << c.cls << "." << c.method;
  // Three rows name a toast or dialog class with a real method; a refused call must leave no toast
  // behind.
  EXPECT_TRUE(plugin.toasts().empty());
}

TEST_F(ServicesTest, ToastsShowTheirLookReplaceEachOtherAndTimeOut) {
  DevicePlugin plugin;
  plugin.CallStatic(kToast, "showRedToast", {PluginContext{}, "First", int64_t{0}});
  Frames(1);
  EXPECT_EQ(TextAt("Toast/Box/Message"), "First");
  EXPECT_NE(Shown("Toast/Box/Red"), nullptr);
  EXPECT_EQ(Shown("Toast/Box/Default"), nullptr);

  // The last argument picks the duration: 0 is short and 1 is long. This toast comes while the
  // first is still up and must take its place.
  plugin.CallStatic(kToast, "showDefToast", {PluginContext{}, "Second", int64_t{1}});
  Frames(1);
  EXPECT_EQ(TextAt("Toast/Box/Message"), "Second");
  EXPECT_NE(Shown("Toast/Box/Default"), nullptr);
  Seconds(DevicePlugin::kShortToastSeconds + 0.5f);
  EXPECT_NE(Shown("Toast"), nullptr) << "a long toast outlasts a short one";
  // Together with the wait above this makes the long duration plus half a second, so the toast
  // must be gone by now.
  Seconds(DevicePlugin::kLongToastSeconds - DevicePlugin::kShortToastSeconds);
  EXPECT_EQ(Shown("Toast"), nullptr);
  // The list is a history: it holds both texts although neither toast is on screen any more.
  EXPECT_EQ(plugin.toasts(), (std::vector<std::string>{"First", "Second"}));
}

// Counts what the dialog tells it.
struct Answers : PluginConfirmationListener {
  int confirmed = 0, cancelled = 0;
  void onConfirm() override { ++confirmed; }
  void onCancel() override { ++cancelled; }
};

TEST_F(ServicesTest, TheDialogTellsItsListenerOneAnswer) {
  DevicePlugin plugin;
  // The test keeps its own share of the listener, so the counts can be read after the dialog is
  // gone.
  auto answers = std::make_shared<Answers>();
  plugin.CallStatic(kToast, "showConfirmationDialog", {PluginActivity{}, answers});
  Frames(20);
  EXPECT_EQ(TextAt("Dialog/Panel/Title"), "Are you sure?");
  EXPECT_EQ(TextAt("Dialog/Panel/Yes/Label"), "Yes");
  // Tap runs three frames after the touch, which is enough for the answer to arrive and the dialog
  // to go.
  Tap("Dialog/Panel/Yes");
  EXPECT_EQ(Shown("Dialog"), nullptr);
  EXPECT_EQ(answers->confirmed, 1);
  EXPECT_EQ(answers->cancelled, 0);

  // Closed without a choice, it counts as cancelled, once.
  plugin.CallStatic(kToast, "showConfirmationDialog", {PluginActivity{}, answers});
  Frames(20);
  Object* dialog = Shown("Dialog");
  ASSERT_NE(dialog, nullptr);
  // Close and Cancel both leave without a choice, and the pair must count once. No frame runs
  // between them, as the pointer is used again for the second call.
  dialog->Require<PluginScreen>().Close();
  dialog->Require<PluginScreen>().Cancel();
  Frames(1);
  // The same listener serves both dialogs, so the 1 here is left over from the first.
  EXPECT_EQ(answers->confirmed, 1);
  EXPECT_EQ(answers->cancelled, 1);
}

TEST_F(ServicesTest, AddressesOpenFromTheSettingsOrAToastSaysNoneIsSet) {
  DevicePlugin plugin;
  std::vector<std::string> asked;
  bool opens = true;
  // Notes the address, then returns opens as the answer. Both are captured by reference, so
  // setting opens to false further down makes later attempts fail.
  plugin.SetOpener([&](const std::string& a) { return asked.push_back(a), opens; });
  plugin.SetSettings({.share = "https://example.org/share",
                      .rate = "",
                      .store = "https://example.org/app/{0}",
                      .socialApp = "app://page",
                      .socialWeb = ""});
  plugin.CallStatic(kAppRate, "shareApp", {PluginActivity{}});
  // The {0} in the store setting is replaced by the name passed here, as the second address in the
  // list below shows.
  plugin.CallStatic(kAppRate, "openApp", {PluginActivity{}, "org.example.game"});
  plugin.CallStatic(kAppRate, "rateApp", {PluginActivity{}});
  plugin.CallStatic(kAppRate, "openFacebookPage", {PluginActivity{}, "app://page", ""});
  opens = false;
  plugin.CallStatic(kAppRate, "shareApp", {PluginActivity{}});
  EXPECT_EQ(asked, (std::vector<std::string>{"https://example.org/share", "https://example.org/app/org.example.game",
                                             "https://example.org/share"}));
  // Three addresses were tried, but the last was turned down, so two count as opened.
  EXPECT_EQ(plugin.opened().size(), 2u);
  EXPECT_EQ(plugin.toasts(),
            (std::vector<std::string>{"Rating is not set up yet.", "The social page is not set up yet.",
                                      "Could not open https://example.org/share"}));
}

TEST_F(ServicesTest, NotificationsAreRecordedAtTheirLocalTimes) {
  DevicePlugin plugin;
  // At 21:15 the 20:00 reminder has to move to the next day, 3 March. The other falls three days
  // ahead, at 11:00.
  clock.SetLocal(*Clock::Parse("2026-03-02 21:15:00"));
  plugin.CallStatic(kAppRate, "scheduleNotification", {PluginActivity{}});
  ASSERT_EQ(plugin.notifications().size(), 2u);
  EXPECT_EQ(plugin.notifications()[0].at, "2026-03-03 20:00:00");  // this evening's hour has passed
  EXPECT_EQ(plugin.notifications()[0].title, "Your daily gift is ready");
  EXPECT_EQ(plugin.notifications()[1].at, "2026-03-05 11:00:00");
  // At 08:00 the hour of 20:00 is still to come, so the first reminder stays on the same day. The
  // count would be 4 if the earlier pair were kept.
  clock.SetLocal(*Clock::Parse("2026-03-02 08:00:00"));
  plugin.CallStatic(kAppRate, "scheduleNotification", {PluginActivity{}});
  EXPECT_EQ(plugin.notifications().size(), 2u) << "scheduling again replaces the reminders";
  EXPECT_EQ(plugin.notifications()[0].at, "2026-03-02 20:00:00");
}

TEST_F(ServicesTest, HelpAndBossEventScreensShowTheirTextsUntilClosed) {
  DevicePlugin plugin;
  device.SetLanguage("vi");
  plugin.CallStatic(kAppRate, "showHelpActivity", {PluginActivity{}});
  plugin.CallStatic(kAppRate, "showBossEvent", {PluginActivity{}});
  // Ten seconds pass to show that these screens do not time out as toasts do.
  Seconds(10);
  EXPECT_EQ(TextAt("HelpScreen/Panel/Title"), "Cách chơi");
  EXPECT_EQ(TextAt("BossInfo/Panel/Title"), "Sự kiện trùm");
  EXPECT_EQ(TextAt("BossInfo/Panel/Done/Label"), "Đóng");
  // The two screens are closed by different buttons, Close here and Done below, so both ways out
  // are tried.
  Tap("BossInfo/Panel/Close");
  EXPECT_EQ(Shown("BossInfo"), nullptr);
  Tap("HelpScreen/Panel/Done");
  EXPECT_EQ(Shown("HelpScreen"), nullptr);
}

}  // namespace
}  // namespace sw
