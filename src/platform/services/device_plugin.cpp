// The local plugin: every method the game calls, answered on this machine.
#include "platform/services/device_plugin.hpp"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>

#include "platform/app/engine.hpp"
#include "platform/content/templates.hpp"
#include "platform/core/asset_paths.hpp"
#include "platform/core/clock.hpp"
#include "platform/core/device.hpp"
#include "platform/core/errors.hpp"
#include "platform/core/world.hpp"
#include "platform/services/plugin_screen.hpp"

namespace sw {
namespace {

namespace fs = std::filesystem;

// Define puts this in front of each registered name, so a key of methods_ has the form package,
// class, method. The closing dot matters, since the parts are joined without another separator.
constexpr const char* kPackage = "com.tovik.rumbo.";
// Relative to the asset root. The same text names the source when settings() reports a file it
// can't use.
constexpr const char* kSettingsFile = "data/Services/plugin_settings.json";
// Local hours of the reminders the plugin schedules: this evening (or tomorrow's), and a comeback in three days.
constexpr int kDailyReminderHour = 20;
// Counted from midnight of the day of the call, not from its moment: a call at 23:00 on the 1st
// gives 11:00 on the 4th, 60 hours later.
constexpr int kComebackHour = 11;
constexpr int kComebackDays = 3;

// English stands in when no device is installed, so String still has a table to look in.
std::string Language() { return Engine::installed().device ? Engine::device().language() : std::string("en"); }

// The argument at `i` as a `T`, or an error that names the call.
template <class T>
const T& Arg(const PluginArgs& args, size_t i, std::string_view call) {
  // The range test comes first, because args[i] is read right after it. The kind must match
  // exactly, with no conversion between bool and int64_t, and the message counts arguments from 1
  // while `i` counts from 0.
  if (i >= args.size() || !std::holds_alternative<T>(args[i]))
    throw EngineError(fmt::format("plugin call {}: argument {} is missing or of the wrong kind", call, i + 1));
  // The reference points into `args`, so it is good only as long as the caller's vector.
  return std::get<T>(args[i]);
}

// The count must be exact. Arg alone would let surplus arguments pass, so the methods below call
// this first.
void Expect(const PluginArgs& args, size_t count, std::string_view call) {
  if (args.size() != count)
    throw EngineError(fmt::format("plugin call {}: {} arguments given, {} expected", call, args.size(), count));
}

// A file that can't be opened gives an empty text rather than an error. Both callers then notice
// at their parse: ReadStrings throws and settings() reports.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

DevicePlugin& DevicePlugin::Shared() {
  static DevicePlugin plugin;
  return plugin;
}

// Sets the default opener, which SetOpener may replace, and fills the method table before the
// first call can arrive.
DevicePlugin::DevicePlugin() {
  opener_ = [](const std::string& address) {
    // A run without a window has no desktop to open it on; the address is only recorded.
    if (!Engine::renderer()) return true;
    // SDL returns 0 on success, while Open expects true for an opened address.
    return SDL_OpenURL(address.c_str()) == 0;
  };
  DefineAll();
}

DevicePlugin::~DevicePlugin() = default;

// Defining the same name twice keeps the later method.
void DevicePlugin::Define(std::string name, Method method) { methods_[kPackage + name] = std::move(method); }

// `className` is the full name with its package. The method gets this instance as a parameter, so
// the stored functions hold no pointer to a plugin.
PluginResult DevicePlugin::CallStatic(std::string_view className, std::string_view method, const PluginArgs& args) {
  std::string name = fmt::format("{}.{}", className, method);
  auto found = methods_.find(name);
  if (found == methods_.end()) throw EngineError("plugin call " + name + ": no such class or method");
  return found->second(*this, args);
}

// The id leads to the full class name kept in objects_, and from there the call runs like a static
// one. The object itself is not passed on, so a method's argument count leaves it out. Ids start
// at 1, so a default PluginObject with id 0 throws here.
PluginResult DevicePlugin::Call(PluginObject object, std::string_view method, const PluginArgs& args) {
  auto found = objects_.find(object.id);
  if (found == objects_.end()) throw EngineError(fmt::format("plugin call {}: no such object", method));
  return CallStatic(found->second, method, args);
}

std::map<std::string, std::string> DevicePlugin::ReadStrings(const std::string& language) {
  std::map<std::string, std::string> out;
  fs::path folder = fs::path(AssetRoot()) / "text" / language;
  // A language without a folder is no error; its empty table makes String fall through to English.
  if (!fs::is_directory(folder)) return out;
  std::vector<fs::path> files;
  for (auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".xml") files.push_back(entry.path());
  // Directory order is unspecified. Sorting fixes which file a duplicate is blamed on.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::string shown = "text/" + language + "/" + file.filename().string();
    std::string text = ReadFile(file);
    pugi::xml_document doc;
    auto parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) throw EngineError(shown + ": " + parsed.description());
    for (pugi::xml_node s : doc.child("resources").children("string")) {
      std::string key = s.attribute("name").value();
      // `out` spans all files of the language, so a key repeated in a second file is refused too,
      // and the error names the later file in sorted order.
      if (!out.emplace(key, s.text().get()).second)
        throw EngineError(shown + ": the string " + key + " is there twice");
    }
  }
  return out;
}

// Some of these keys appear nowhere else in full: the sound and music ones are put together at
// call time from a stem and "_on" or "_off". Renaming one here means changing the stem in
// DefineAll and the text files as well.
std::vector<std::string> DevicePlugin::OwnKeys() {
  return {"plugin_not_enough_gold",
          "plugin_missing_leaderboard",
          "plugin_missing_facebook",
          "plugin_development_info",
          "plugin_sound_on",
          "plugin_sound_off",
          "plugin_music_on",
          "plugin_music_off",
          "plugin_confirm_title",
          "plugin_confirm_body",
          "plugin_help_title",
          "plugin_help_body",
          "plugin_boss_event_title",
          "plugin_boss_event_body",
          "plugin_more_apps_title",
          "plugin_more_apps_body",
          "plugin_no_share_address",
          "plugin_no_rate_address",
          "plugin_no_social_address",
          "plugin_no_store_address",
          "plugin_open_failed",
          "notification_daily_title",
          "notification_daily_body",
          "notification_comeback_title",
          "notification_comeback_body",
          "ad_interlude_wait",
          "ad_interlude_earned",
          "save_set_aside_notice",
          "save_failing_notice"};
}

// Looks in the device language first and then in English, key by key, so a partly translated
// language shows English just for its gaps.
std::string DevicePlugin::String(std::string_view key) {
  for (const std::string& language : {Language(), std::string("en")}) {
    auto table = strings_.find(language);
    // Each table is read on first use and kept, even when empty, so text files changed later are
    // not picked up. If ReadStrings throws, nothing is stored and the next call reads again.
    if (table == strings_.end()) table = strings_.emplace(language, ReadStrings(language)).first;
    if (auto s = table->second.find(std::string(key)); s != table->second.end()) return s->second;
  }
  return {};
}

const PluginSettings& DevicePlugin::settings() {
  if (settingsRead_) return settings_;
  // Set before the reading, so a missing or malformed file is tried and reported once, and later
  // calls return the empty addresses. SetSettings sets the flag too, which keeps the file from
  // replacing its values.
  settingsRead_ = true;
  fs::path file = fs::path(AssetRoot()) / kSettingsFile;
  if (!fs::exists(file)) return settings_;
  // With exceptions off, a syntax error yields a discarded value, which the object test below also
  // catches.
  auto json = nlohmann::json::parse(ReadFile(file), nullptr, false);
  if (!json.is_object()) {
    ReportError(kSettingsFile, "not a JSON object; no addresses are set");
    return settings_;
  }
  auto text = [&](const char* name) { return json.value(name, std::string()); };
  // Filled by position, so the order must follow the members of PluginSettings. A name the file
  // lacks becomes an empty address, which Open treats as not set.
  settings_ = {text("share"), text("rate"), text("store"), text("socialApp"), text("socialWeb")};
  return settings_;
}

// The text is recorded before anything is drawn, and a toast still on screen gives way at once
// instead of queueing.
void DevicePlugin::ShowToast(const std::string& text, int duration, ToastStyle style) {
  toasts_.push_back(text);
  if (toast_) toast_->Destroy();
  Object& toast = Template(kToastTemplate).Instantiate();
  World::Get().MarkPersistent(toast);
  auto& screen = toast.Require<PluginScreen>();
  screen.Fill({}, text);
  // Any duration other than 1 counts as short. Setting this after the screen is made is early
  // enough, because PluginScreen::Run reads it after the fade-in.
  screen.seconds = duration == 1 ? kLongToastSeconds : kShortToastSeconds;
  // Each look is a child of the template; the call's one is switched on.
  const char* looks[] = {"Default", "Plain", "Red"};
  // The position in `looks` must match the order of ToastStyle: Red is 2 and picks the third name.
  // A look the template lacks is skipped.
  for (int i = 0; i < 3; ++i)
    if (Transform* look = toast.transform().FindDeep(looks[i])) look->object().SetActive(i == static_cast<int>(style));
  toast_ = Ref<Object>(toast);
}

// Unlike a toast, a screen is not remembered here, so a second call adds another one. How long it
// stays is left to the template's own `seconds`.
void DevicePlugin::ShowScreen(const char* templateName, std::string_view titleKey, std::string_view bodyKey) {
  Object& screen = Template(templateName).Instantiate();
  World::Get().MarkPersistent(screen);
  screen.Require<PluginScreen>().Fill(String(titleKey), String(bodyKey));
}

// The listener must not be null; showConfirmationDialog checks that before calling.
void DevicePlugin::ShowDialog(std::shared_ptr<PluginConfirmationListener> listener) {
  Object& dialog = Template(kDialogTemplate).Instantiate();
  World::Get().MarkPersistent(dialog);
  auto& screen = dialog.Require<PluginScreen>();
  screen.Fill(String("plugin_confirm_title"), String("plugin_confirm_body"));
  // Each callback holds its own share of the listener, which keeps it alive until the player
  // answers. PluginScreen drops the other callback when one button is pressed, so the listener
  // hears one answer.
  screen.onConfirm = [listener] { listener->onConfirm(); };
  screen.onCancel = [listener] { listener->onCancel(); };
}

// Ends in one of three ways: an empty address shows the text of `missingKey`, an opened one is
// added to opened_, and a refused one shows a red toast with the address in it.
void DevicePlugin::Open(std::string_view address, std::string_view missingKey) {
  if (address.empty()) return ShowToast(String(missingKey), 0, ToastStyle::Default);
  std::string a(address);
  if (opener_(a))
    opened_.push_back(a);
  else
    ShowToast(fmt::format(fmt::runtime(String("plugin_open_failed")), a), 0, ToastStyle::Red);
}

void DevicePlugin::ScheduleNotifications() {
  const Clock& clock = Engine::clock();
  using namespace std::chrono;
  auto now = clock.NowLocal();
  // Local midnight of the current day, the base that both reminders add their hours to.
  auto today = floor<days>(now);
  auto daily = today + hours(kDailyReminderHour);
  // A call at 19:30 keeps today's 20:00; one at 20:00 sharp or 21:15 moves to tomorrow, so the
  // reminder lies in the future.
  if (daily <= now) daily += days(1);
  // The new pair replaces the earlier one, so repeated calls leave two reminders and don't pile
  // up.
  notifications_.clear();
  notifications_.push_back(
      {String("notification_daily_title"), String("notification_daily_body"), Clock::Format(daily)});
  // Called on 2026-03-02 at 21:15, this gives 2026-03-05 11:00:00, and the daily one above is
  // 2026-03-03 20:00:00.
  notifications_.push_back({String("notification_comeback_title"), String("notification_comeback_body"),
                            Clock::Format(today + days(kComebackDays) + hours(kComebackHour))});
}

// Each method checks its argument count and then its kinds. An Arg call whose result is dropped is
// there for the check alone: it throws when the handle or text is of the wrong kind.
void DevicePlugin::DefineAll() {
  using P = DevicePlugin;
  using A = const PluginArgs&;
  auto none = PluginResult{};

  // Rating, sharing, pages, notifications, screens and device facts.
  Define("AppRate.rateApp", [none](P& p, A a) {
    Expect(a, 1, "rateApp"), Arg<PluginActivity>(a, 0, "rateApp");
    p.Open(p.settings().rate, "plugin_no_rate_address");
    return none;
  });
  Define("AppRate.shareApp", [none](P& p, A a) {
    Expect(a, 1, "shareApp"), Arg<PluginActivity>(a, 0, "shareApp");
    p.Open(p.settings().share, "plugin_no_share_address");
    return none;
  });
  Define("AppRate.openFacebookPage", [none](P& p, A a) {
    Expect(a, 3, "openFacebookPage"), Arg<PluginActivity>(a, 0, "openFacebookPage");
    // The app link must be a text although it is not the address opened.
    Arg<std::string>(a, 1, "openFacebookPage");
    // The app link serves a phone with the social app; a desktop opens the web address.
    p.Open(Arg<std::string>(a, 2, "openFacebookPage"), "plugin_no_social_address");
    return none;
  });
  Define("AppRate.openApp", [none](P& p, A a) {
    Expect(a, 2, "openApp"), Arg<PluginActivity>(a, 0, "openApp");
    const std::string& store = p.settings().store;
    // An empty store address goes through unformatted so that Open shows the missing-address
    // toast. Otherwise the package name fills the placeholder: "x/{0}" with "a.b" gives "x/a.b".
    // The temporary string lives until Open returns, so the view it receives stays valid.
    p.Open(store.empty() ? store : fmt::format(fmt::runtime(store), Arg<std::string>(a, 1, "openApp")),
           "plugin_no_store_address");
    return none;
  });
  Define("AppRate.scheduleNotification", [none](P& p, A a) {
    Expect(a, 1, "scheduleNotification"), Arg<PluginActivity>(a, 0, "scheduleNotification");
    p.ScheduleNotifications();
    return none;
  });
  Define("AppRate.showHelpActivity", [none](P& p, A a) {
    Expect(a, 1, "showHelpActivity"), Arg<PluginActivity>(a, 0, "showHelpActivity");
    p.ShowScreen(kHelpTemplate, "plugin_help_title", "plugin_help_body");
    return none;
  });
  Define("AppRate.showBossEvent", [none](P& p, A a) {
    Expect(a, 1, "showBossEvent"), Arg<PluginActivity>(a, 0, "showBossEvent");
    p.ShowScreen(kBossInfoTemplate, "plugin_boss_event_title", "plugin_boss_event_body");
    return none;
  });
  Define("AppRate.loadAppStat", [none](P&, A a) {
    Expect(a, 1, "loadAppStat"), Arg<PluginActivity>(a, 0, "loadAppStat");
    return none;
  });
  Define("AppRate.log", [none](P&, A a) {
    Expect(a, 2, "log");
    fmt::print(stderr, "{}: {}\n", Arg<std::string>(a, 0, "log"), Arg<std::string>(a, 1, "log"));
    return none;
  });
  Define("AppRate.getOSVersion", [](P&, A a) -> PluginResult {
    Expect(a, 0, "getOSVersion");
    // Zeroed first, so the names read as empty texts if uname fails.
    utsname u{};
    uname(&u);
    return fmt::format("{} {}", u.sysname, u.release);
  });
  Define("AppRate.getDefaultLangCode", [](P&, A a) -> PluginResult {
    Expect(a, 0, "getDefaultLangCode");
    return Language();
  });
  Define("AppRate.getDefaultDisplayCountry", [](P&, A a) -> PluginResult {
    Expect(a, 0, "getDefaultDisplayCountry");
    // The region of the locale, "VN" of "vi_VN.UTF-8"; empty when it names none.
    const char* lang = std::getenv("LANG");
    // getenv returns null for an unset variable, from which a string must not be built.
    std::string locale = lang ? lang : "";
    auto under = locale.find('_');
    if (under == std::string::npos) return std::string();
    // In "vi_VN.UTF-8" the underscore is at 2 and the dot at 5, so 5 - 2 - 1 = 2 characters are
    // taken. Without a suffix the search gives npos, and substr cuts the huge length off at the
    // end of the text.
    return locale.substr(under + 1, locale.find_first_of(".@", under) - under - 1);
  });
  Define("AppRate.getDeviceInfo", [](P&, A a) -> PluginResult {
    Expect(a, 0, "getDeviceInfo");
    utsname u{};
    uname(&u);
    return fmt::format("{} {}", u.sysname, u.machine);
  });
  Define("AppRate.getDeviceRamInfo", [](P&, A a) -> PluginResult {
    Expect(a, 1, "getDeviceRamInfo"), Arg<PluginActivity>(a, 0, "getDeviceRamInfo");
    // Bytes of physical memory. Widening comes before the product, which can exceed 32 bits:
    // 4194304 pages of 4096 bytes make 17179869184.
    return static_cast<int64_t>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE);
  });

  // Toasts, strings and the confirmation dialog.
  auto toast = [none](ToastStyle style, const char* name) {
    // Builds a method for one look. `name` is kept as a bare pointer, which works because the
    // callers pass string literals; a temporary's text would be gone by the time of the call.
    return [none, style, name](P& p, A a) {
      Expect(a, 3, name), Arg<PluginContext>(a, 0, name);
      p.ShowToast(Arg<std::string>(a, 1, name), static_cast<int>(Arg<int64_t>(a, 2, name)), style);
      return none;
    };
  };
  Define("SToast.showDefToast", toast(ToastStyle::Default, "showDefToast"));
  Define("SToast.showToast", toast(ToastStyle::Plain, "showToast"));
  Define("SToast.showRedToast", toast(ToastStyle::Red, "showRedToast"));
  Define("SToast.getStringByResKey", [](P& p, A a) -> PluginResult {
    Expect(a, 2, "getStringByResKey"), Arg<PluginContext>(a, 0, "getStringByResKey");
    return p.String(Arg<std::string>(a, 1, "getStringByResKey"));
  });
  // Methods that return one fixed string resource.
  for (auto [method, key] : {std::pair{"getNotEnoughGold", "plugin_not_enough_gold"},
                             std::pair{"getMissingLeaderBroad", "plugin_missing_leaderboard"},
                             std::pair{"getMissingFacebook", "plugin_missing_facebook"},
                             std::pair{"getDevelopmentInfo", "plugin_development_info"}}) {
    // Both captured pointers refer to literals, so they outlive the loop and DefineAll.
    Define(std::string("SToast.") + method, [method, key](P& p, A a) -> PluginResult {
      Expect(a, 1, method), Arg<PluginContext>(a, 0, method);
      return p.String(key);
    });
  }
  // Methods that say a switch's state: 0 off, anything else on.
  for (auto [method, key] :
       {std::pair{"getSoundState", "plugin_sound"}, std::pair{"getBackgroundMusicState", "plugin_music"}}) {
    Define(std::string("SToast.") + method, [method, key](P& p, A a) -> PluginResult {
      Expect(a, 2, method), Arg<PluginContext>(a, 0, method);
      // "plugin_sound" with 0 gives "plugin_sound_off", and "plugin_music" with 1 gives
      // "plugin_music_on".
      return p.String(fmt::format("{}_{}", key, Arg<int64_t>(a, 1, method) == 0 ? "off" : "on"));
    });
  }
  Define("SToast.showConfirmationDialog", [none](P& p, A a) {
    Expect(a, 2, "showConfirmationDialog"), Arg<PluginActivity>(a, 0, "showConfirmationDialog");
    auto& listener = Arg<std::shared_ptr<PluginConfirmationListener>>(a, 1, "showConfirmationDialog");
    // A null pointer passes Arg, which looks at the kind and not the value, and the dialog's
    // buttons would later call through it.
    if (!listener) throw EngineError("plugin call showConfirmationDialog: no listener");
    p.ShowDialog(listener);
    return none;
  });

  Define("MyAppsDialog.showMyAppsDialog", [none](P& p, A a) {
    Expect(a, 1, "showMyAppsDialog"), Arg<PluginActivity>(a, 0, "showMyAppsDialog");
    // Borrows the help template; just the two texts differ.
    p.ShowScreen(kHelpTemplate, "plugin_more_apps_title", "plugin_more_apps_body");
    return none;
  });

  // The plugin's full-screen ad: an object that is given its unit id, loads and shows. Nothing is shown on this
  // machine; the calls are checked.
  auto newAd = [](P& p) {
    // Ids count up and are not reused. The class name stored beside the id must be the full one,
    // since Call joins the method name to it.
    int id = p.nextObject_++;
    p.objects_[id] = std::string(kPackage) + "AdmobFullHelper";
    return PluginObject{id};
  };
  // Makes a new object at each call, whereas getInstance prefers one that exists.
  Define("AdmobFullHelper.init", [newAd](P& p, A a) -> PluginResult {
    Expect(a, 1, "init"), Arg<PluginActivity>(a, 0, "init");
    return newAd(p);
  });
  Define("AdmobFullHelper.getInstance", [newAd](P& p, A a) -> PluginResult {
    Expect(a, 0, "getInstance");
    // The map is ordered by id, so the oldest ad object wins: after two calls of init this returns
    // id 1.
    for (auto& [id, kind] : p.objects_)
      if (kind.ends_with("AdmobFullHelper")) return PluginObject{id};
    return newAd(p);
  });
  Define("AdmobFullHelper.showAdmobFull", [none](P&, A a) {
    Expect(a, 2, "showAdmobFull"), Arg<PluginActivity>(a, 0, "showAdmobFull"), Arg<std::string>(a, 1, "showAdmobFull");
    return none;
  });
  Define("AdmobFullHelper.setAdUnitId", [none](P&, A a) {
    // The unit id is the sole argument, because Call does not pass the object along.
    Expect(a, 1, "setAdUnitId"), Arg<std::string>(a, 0, "setAdUnitId");
    return none;
  });
  for (const char* method : {"load", "show"})
    Define(std::string("AdmobFullHelper.") + method, [none, method](P&, A a) {
      Expect(a, 0, method);
      return none;
    });
}

}  // namespace sw
