// The play-script commands.
#include "script_runner.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "online/online_boot.hpp"
#include "platform/app/engine.hpp"
#include "platform/app/play_commands.hpp"
#include "platform/app/runtime.hpp"
#include "platform/content/scenes.hpp"
#include "platform/core/clock.hpp"
#include "platform/core/component.hpp"
#include "platform/core/device.hpp"
#include "platform/core/errors.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/scene/world_text.hpp"
#include "platform/storage/pref_store.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/widget_probe.hpp"

namespace sw {
namespace {

constexpr double kMonkeyActionsPerSecond = 4;
// One roll from 0 to 1 is cut at these bounds: below 0.1 is Back, from there to 0.4 a drag, and
// the remaining six in ten are taps.
constexpr float kMonkeyBackChance = 0.1f, kMonkeyDragChance = 0.3f;
constexpr long kTapFrames = 2;  // a tap's finger is down for one frame and lifts the next
constexpr auto kRealFrame = std::chrono::microseconds(16667);
// Longer than any request may take (its own time-out ends it), so that only a lost answer runs out.
constexpr auto kAnswerPatience = std::chrono::seconds(30);

// Runs of spaces and tabs count as one break, and a blank line gives no words, which is how Run
// knows to skip it.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// stod stops at the first character it cannot use, so the length test is what refuses "3s".
// Negative, infinite and NaN values are refused too. The value is written before these tests, so
// it may have changed even when the result is false.
bool ParseSeconds(const std::string& text, double& out) {
  try {
    size_t used = 0;
    out = std::stod(text, &used);
    return used == text.size() && out >= 0 && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

// Rounds to the nearest frame, so a time under half a frame becomes 0 frames and "wait 0" steps
// nothing.
long FramesOf(double seconds) { return std::lround(seconds / Time::kFrameSeconds); }

// Linux gives the process's highest resident size on the VmHWM line in kB: 204800 there becomes
// 200. Where the file or the line is absent the result is 0.
double PeakRssMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

// Canvas pixels (1080 x 1920, y down) to the screen pixels that touches use.
Vec2 CanvasToScreen(Vec2 canvas) {
  // The conversion goes through the world with the current view, so a point must be converted when
  // its gesture is sent, not kept across frames in which the camera may move.
  const Camera& view = EventSystem::view();
  return view.WorldToScreen(view.CanvasToWorld(canvas));
}

// An object with neither kind of text gives the same empty string as one whose text is empty.
std::string TextOf(Object& o) {
  if (auto* t = o.Get<Text>()) return t->text;
  if (auto* t = o.Get<WorldText>()) return t->text;
  return {};
}

// Both events are fed with no frame between them; the caller must step frames for the game to see
// them.
void SendKey(Key key) {
  InputEvent e;
  e.key = key;
  e.kind = InputEvent::Kind::KeyDown;
  Input::Feed(e);
  e.kind = InputEvent::Kind::KeyUp;
  Input::Feed(e);
}

}  // namespace

std::string RunStats::Json() const {
  return fmt::format(
      "{{\"frames\": {}, \"errors\": {}, \"peak_objects\": {}, \"logic_ms_mean\": {:.4f}, \"logic_ms_p99\": {:.4f}, "
      "\"draw_calls_max\": {}, \"peak_rss_mb\": {:.1f}, \"first_picture_ms\": {:.0f}, \"scene_load_ms_max\": {:.1f}}}",
      frames, errors, peakObjects, logicMsMean, logicMsP99, drawCallsMax, peakRssMb, firstPictureMs, sceneLoadMsMax);
}

RunStats ScriptRunner::Stats() const {
  RunStats s;
  s.frames = runtime_.frames();
  s.errors = ErrorCount();
  s.peakObjects = peakObjects_;
  if (logicFrames_ > 0) {
    s.logicMsMean = logicMsSum_ / static_cast<double>(logicFrames_);
    // The frame that 99 in a hundred do not exceed, counted from the fastest.
    const long rank =
        std::min(logicFrames_ - 1, static_cast<long>(std::ceil(0.99 * static_cast<double>(logicFrames_))) - 1);
    // The rank counts from 0: with 200 frames it is 198 - 1 = 197, so the walk stops at the first
    // slot where 198 frames have been seen. With one frame it is 0, that frame itself.
    long seen = 0;
    for (size_t micros = 0; micros < logicMicros_.size(); ++micros) {
      seen += logicMicros_[micros];
      if (seen > rank) {
        // The slot's index is the time in microseconds. The last slot holds every slower frame, so
        // the figure reported tops out at 100 ms.
        s.logicMsP99 = static_cast<double>(micros) / 1000.0;
        break;
      }
    }
  }
  s.drawCallsMax = drawCallsMax_;
  s.peakRssMb = PeakRssMb();
  s.firstPictureMs = runtime_.firstPictureSeconds() * 1000;
  s.sceneLoadMsMax = Scenes::slowestLoadSeconds() * 1000;
  return s;
}

// Every frame that a script takes should go through here, or it is missing from the logic times
// and the peak object count.
void ScriptRunner::Frame() {
  auto start = std::chrono::steady_clock::now();
  runtime_.Step();
  auto end = std::chrono::steady_clock::now();
  // The game's own logic: what the pilot spent planning inside the frame is the tool's, not the game's.
  const double ms =
      std::max(0.0, std::chrono::duration<double, std::milli>(end - start).count() - PlayCommands::TakeToolMs());
  logicMsSum_ += ms;
  ++logicFrames_;
  // 2.3456 ms rounds to slot 2346. The cap equals the last index, as the vector has one slot more
  // than kLogicMicrosHeld.
  ++logicMicros_[std::min(kLogicMicrosHeld, static_cast<size_t>(std::lround(ms * 1000)))];
  peakObjects_ = std::max(peakObjects_, World::Get().objectCount());
  // Sleeping until a point measured from the frame's start takes the work into account. A frame
  // that ran over does not sleep, and the time it lost is not made up later.
  if (realtime_) std::this_thread::sleep_until(start + kRealFrame);
}

void ScriptRunner::Frames(long count) {
  for (long i = 0; i < count; ++i) Frame();
}

// A failed line is printed and the script goes on, so one run can show several failures and later
// lines act on whatever state the failure left.
bool ScriptRunner::Run(std::istream& in, const std::string& name) {
  bool ok = true;
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    // The cut falls at the first # wherever it stands, so no path, text or value in a script can
    // hold one.
    if (size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    auto words = Split(line);
    if (words.empty()) continue;
    // The count is cumulative, so it is noted before each line to blame that line just for the
    // errors raised while it ran.
    int errorsBefore = ErrorCount();
    std::string rest;
    if (size_t at = line.find(words[0]); at != std::string::npos) {
      // The words lose the spacing between them; this keeps the line's tail as written, for paths
      // and texts with spaces. The trailing \r comes from files with Windows line ends.
      rest = line.substr(at + words[0].size());
      rest.erase(0, rest.find_first_not_of(' '));
      while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\r')) rest.pop_back();
    }
    std::string why;
    try {
      why = Execute(words, rest);
    } catch (const std::exception& e) {
      why = e.what();
    }
    // The command's own reason wins; the general one is for a command that seemed to hold while an
    // error was recorded.
    if (why.empty() && ErrorCount() > errorsBefore) why = "the engine reported an error";
    if (!why.empty()) {
      fmt::print(stderr, "{}:{}: {}: {}\n", name, lineNo, words[0], why);
      ok = false;
    }
  }
  return ok;
}

// A command fails by returning a reason or by throwing; Run treats both alike. An empty string
// means that it held.
std::string ScriptRunner::Execute(const std::vector<std::string>& w, const std::string& rest) {
  const std::string& cmd = w[0];
  // The number counts the words after the command, so need(0, ...) accepts the command alone.
  auto need = [&](size_t n, const char* usage) {
    if (w.size() != n + 1) throw EngineError(std::string("usage: ") + usage);
  };
  if (cmd == "pref") {
    if (w.size() < 3) throw EngineError("usage: pref KEY VALUE");
    // The value is everything after the key, so a text may hold spaces.
    std::string value = rest.substr(rest.find(w[1]) + w[1].size());
    value.erase(0, value.find_first_not_of(' '));
    PrefStore& prefs = Engine::prefs();
    long long whole;
    double real;
    size_t used = 0;
    // A whole number, a real number or a text, by the look of the value.
    try {
      // The order of the tries decides the stored type, and each must use up the whole value. "12"
      // is stored as a whole number; for "12.5" stoll stops after two characters, so stod takes
      // it; "12 ships" passes neither and is stored as text.
      whole = std::stoll(value, &used);
      if (used == value.size()) return prefs.SetInt(w[1], whole), "";
    } catch (...) {
    }
    try {
      real = std::stod(value, &used);
      if (used == value.size()) return prefs.SetFloat(w[1], static_cast<float>(real)), "";
    } catch (...) {
    }
    prefs.SetString(w[1], value);
    return "";
  }
  if (cmd == "seed") {
    // The random draws start again from this seed, whatever the lines before drew.
    need(1, "seed N");
    char* end = nullptr;
    unsigned long long seed = std::strtoull(w[1].c_str(), &end, 10);
    // strtoull accepts a minus sign and wraps the value round, so a leading minus is refused by
    // hand.
    if (w[1].empty() || *end != '\0' || w[1][0] == '-') return "seed: expected a whole number, found \"" + w[1] + "\"";
    Random::Seed(seed);
    return "";
  }
  if (cmd == "clock") {
    need(1, "clock 2026-03-02T09:30");
    std::string error;
    auto t = Clock::ParseIso(w[1], &error);
    if (!t) return error;
    Engine::clock().SetLocal(*t);
    FollowGameClock();
    return "";
  }
  if (cmd == "language") {
    need(1, "language vi|en");
    Engine::device().SetLanguage(w[1]);
    return "";
  }
  if (cmd == "boot") {
    need(0, "boot");
    runtime_.Boot();
    Frame();
    return "";
  }
  if (cmd == "tap") {
    // The rest of the line is the path: some widget names hold spaces, such as a list's "Panel (1)".
    if (w.size() < 2) throw EngineError("usage: tap PATH");
    Object* widget = FindWidget(rest);
    if (!widget) return "no widget \"" + rest + "\"";
    // The same answer holds the reason for a refusal and the screen point to touch, so a widget
    // that cannot be tapped fails the line before any input is sent.
    Tappability t = IsTappable(*widget);
    if (!t.tappable) return t.reason;
    Input::InjectTap(t.screen);
    // Wait for this tap only: the pilot may keep other gestures going.
    long lifted = runtime_.frames() + kTapFrames;
    // At least one frame runs, since the gesture needs a step to begin. The loop then ends when no
    // gesture is left or the tap's two frames have passed.
    do Frame();
    while (Input::injecting() && runtime_.frames() < lifted);
    // One further frame follows the lift before the next command looks at the game.
    Frame();
    return "";
  }
  if (cmd == "drag") {
    need(5, "drag X1 Y1 X2 Y2 SECONDS (canvas pixels)");
    double v[5];
    for (int i = 0; i < 5; ++i) {
      // A coordinate may be negative, so one that fails here gets a second try with plain stod:
      // -20 is accepted that way. For the fifth word, the duration, the failure is final.
      if (ParseSeconds(w[i + 1], v[i])) continue;
      if (i == 4) return "expected seconds, found \"" + w[i + 1] + "\"";
      try {
        v[i] = std::stod(w[i + 1]);
      } catch (...) {
        return "expected a number, found \"" + w[i + 1] + "\"";
      }
    }
    Input::InjectDrag(CanvasToScreen({static_cast<float>(v[0]), static_cast<float>(v[1])}),
                      CanvasToScreen({static_cast<float>(v[2]), static_cast<float>(v[3])}), static_cast<float>(v[4]));
    // The limit is the drag's own length plus the frames of a press and lift, so other gestures
    // still going cannot hold the script here.
    long lifted = runtime_.frames() + FramesOf(v[4]) + kTapFrames;
    do Frame();
    while (Input::injecting() && runtime_.frames() < lifted);
    return "";
  }
  if (cmd == "key") {
    need(1, "key escape");
    if (w[1] != "escape" && w[1] != "back") return "unknown key \"" + w[1] + "\"";
    SendKey(Key::Back);
    Frame();
    Frame();
    return "";
  }
  if (cmd == "monkey") {
    need(1, "monkey SECONDS");
    double seconds;
    if (!ParseSeconds(w[1], seconds)) return "expected seconds";
    // The end is a frame number, so the same seconds give the same number of frames however fast
    // the machine runs.
    long end = runtime_.frames() + FramesOf(seconds);
    long gap = std::max(1L, FramesOf(1 / kMonkeyActionsPerSecond));
    while (runtime_.frames() < end) {
      // These draws come from the generator that the seed command restarts, so a seed line before
      // this one makes the actions repeatable.
      float roll = Random::Value();
      // Braces fix the order of evaluation, x before y; with an ordinary call's arguments the
      // order would be up to the compiler and a seed could give other points.
      Vec2 at{Random::Range(0.f, Camera::kCanvasWidth), Random::Range(0.f, Camera::kCanvasHeight)};
      if (roll < kMonkeyBackChance) {
        SendKey(Key::Back);
      } else if (roll < kMonkeyBackChance + kMonkeyDragChance) {
        Vec2 to{Random::Range(0.f, Camera::kCanvasWidth), Random::Range(0.f, Camera::kCanvasHeight)};
        Input::InjectDrag(CanvasToScreen(at), CanvasToScreen(to), 0.3f);
      } else {
        Input::InjectTap(CanvasToScreen(at));
      }
      // The gap is stepped in full even across the end, so the command can overrun by less than
      // one gap: taps a quarter second apart for 1.1 s finish at 1.25 s. A drag lasts longer than
      // the gap, so the loop below waits for it before the next action.
      Frames(gap);
      while (Input::injecting() && runtime_.frames() < end) Frame();
    }
    return "";
  }
  if (cmd == "wait") {
    need(1, "wait SECONDS");
    double seconds;
    if (!ParseSeconds(w[1], seconds)) return "expected seconds";
    Frames(FramesOf(seconds));
    return "";
  }
  if (cmd == "until") return Until(w);
  if (cmd == "expect") {
    std::string why;
    if (w.size() < 2)
      return "usage: expect scene NAME|shown PATH|hidden PATH|none PREFIX|text PATH TEXT|pref KEY VALUE";
    if (w[1] == "text") {
      if (w.size() < 3) return "usage: expect text PATH TEXT";
      Object* o = FindWidget(w[2]);
      if (!o) return "no object \"" + w[2] + "\"";
      // With no text after the path the wanted text is empty, so the line then holds for an object
      // that shows nothing.
      std::string want = rest.substr(rest.find(w[2]) + w[2].size());
      want.erase(0, want.find_first_not_of(' '));
      std::string have = TextOf(*o);
      return have == want ? "" : "shows \"" + have + "\", not \"" + want + "\"";
    }
    if (w[1] == "pref") {
      if (w.size() < 4) return "usage: expect pref KEY VALUE";
      PrefStore& prefs = Engine::prefs();
      if (!prefs.HasKey(w[2])) return "no preference \"" + w[2] + "\"";
      std::string want = rest.substr(rest.find(w[2]) + w[2].size());
      want.erase(0, want.find_first_not_of(' '));
      std::string have = prefs.GetString(w[2]);
      // An empty string is taken to mean that the value is a number. If the two readings are 7 and
      // 0 it shows as "7"; if they are 0 and 2.5 it shows as "2.5". A float equal to the whole
      // number is written without decimals.
      if (have.empty()) {
        long long i = prefs.GetInt(w[2]);
        float f = prefs.GetFloat(w[2]);
        have = static_cast<float>(i) == f || f == 0 ? std::to_string(i) : fmt::format("{}", f);
      }
      return have == want ? "" : "is \"" + have + "\", not \"" + want + "\"";
    }
    return Holds(w, 1, w.size(), why) ? "" : why;
  }
  if (cmd == "shot") {
    need(1, "shot FILE.png");
    return Shot(w[1]);
  }
  if (cmd == "dump") return Dump(w.size() > 1 ? w[1] : "");
  if (cmd == "draw") {
    // A frame drawn as the window would draw it, for its draw calls; nothing is saved. "draw unless CONDITION"
    // draws only while the condition does not hold ("draw unless victory" counts the fight, not its end).
    if (!Engine::renderer()) return "no renderer in this run: drawing needs OpenGL ES 3.0";
    if (w.size() > 1) {
      if (w[1] != "unless" || w.size() < 3) return "usage: draw [unless CONDITION]";
      std::string why;
      // A condition that holds makes the command succeed without drawing, so the highest draw
      // count stays as it was.
      if (Holds(w, 2, w.size(), why)) return "";
      // Holds gives false for a malformed condition as well as for one not met, and the start of
      // the reason is all that tells them apart. Until relies on the same two words, so keep them
      // when changing the messages in Holds.
      if (why.rfind("usage", 0) == 0 || why.rfind("unknown", 0) == 0) return why;
    }
    runtime_.Draw(1);
    drawCallsMax_ = std::max(drawCallsMax_, runtime_.drawCalls());
    return "";
  }
  if (cmd == "print") {
    need(1, "print KEY");
    PrefStore& prefs = Engine::prefs();
    if (!prefs.HasKey(w[1])) return fmt::print("{} (none)\n", w[1]), "";
    std::string text = prefs.GetString(w[1]);
    // A key without text prints both number readings, since the stored kind is not known here.
    if (text.empty()) text = fmt::format("{} / {}", prefs.GetInt(w[1]), prefs.GetFloat(w[1]));
    fmt::print("{} = {}\n", w[1], text);
    return "";
  }
  // Registered commands are looked up last, so one that shares a name with a command above is not
  // reached from a script. They receive the words after the name and answer by the same rule,
  // empty for success.
  if (const auto* command = PlayCommands::Find(cmd)) {
    std::vector<std::string> args(w.begin() + 1, w.end());
    return (*command)(args);
  }
  return "unknown command";
}

// "scene NAME", "shown PATH", "hidden PATH" (absent or not shown), "none PREFIX" (no object shown whose name
// begins so) or a registered condition such as "victory".
bool ScriptRunner::Holds(const std::vector<std::string>& w, size_t begin, size_t end, std::string& why) {
  // The words checked run from begin up to but not including end, which lets Until leave out its
  // closing seconds. Each failing return sets the reason first and then yields false through the
  // comma.
  if (begin >= end) return why = "nothing to check", false;
  const std::string& what = w[begin];
  if (what == "scene") {
    if (end - begin != 2) return why = "usage: scene NAME", false;
    const std::string& active = Scenes::activeName();
    // The lengths are compared first because this form of std::equal reads as many characters from
    // the second name as the first one has. Letter case is ignored.
    bool same = active.size() == w[begin + 1].size() &&
                std::equal(active.begin(), active.end(), w[begin + 1].begin(),
                           [](char a, char b) { return std::tolower(a) == std::tolower(b); });
    return same ? true : (why = "the scene is \"" + active + "\"", false);
  }
  if (what == "shown") {
    if (end - begin != 2) return why = "usage: shown PATH", false;
    Object* o = FindWidget(w[begin + 1]);
    if (o && o->activeInHierarchy()) return true;
    return why = "\"" + w[begin + 1] + "\" is not shown", false;
  }
  if (what == "none") {
    if (end - begin != 2) return why = "usage: none PREFIX", false;
    const std::string& prefix = w[begin + 1];
    std::string seen;
    World::Get().ForEachObject([&](Object& o) {
      // The first match is kept to name in the reason; the visit still goes through the remaining
      // objects.
      if (seen.empty() && o.activeInHierarchy() && o.name().compare(0, prefix.size(), prefix) == 0) seen = o.name();
    });
    return seen.empty() ? true : (why = "\"" + seen + "\" is shown", false);
  }
  if (what == "hidden") {
    if (end - begin != 2) return why = "usage: hidden PATH", false;
    Object* o = FindWidget(w[begin + 1]);
    // A path that finds nothing counts as hidden, so a misspelt path holds here, while under
    // "shown" it fails.
    if (!o || !o->activeInHierarchy()) return true;
    return why = "\"" + w[begin + 1] + "\" is shown", false;
  }
  if (const auto* condition = PlayCommands::FindCondition(what)) {
    if (end - begin != 1) return why = "usage: " + what, false;
    return (*condition)() ? true : (why = what + " has not come", false);
  }
  return why = "unknown condition \"" + what + "\"", false;
}

std::string ScriptRunner::Until(const std::vector<std::string>& w) {
  double seconds;
  // The last word is the time and those between are the condition, so "until victory" without a
  // time gets the usage text.
  if (w.size() < 3 || !ParseSeconds(w.back(), seconds))
    return "usage: until scene NAME|shown PATH|hidden PATH|none PREFIX|CONDITION SECONDS";
  long limit = runtime_.frames() + FramesOf(seconds);
  // Past the limit, an answer still out gets real time, at the pace of a real device's frames, so that the game
  // sees no more time pass than the answer takes.
  std::optional<std::chrono::steady_clock::time_point> overtime;
  std::string why;
  // The condition is tested before the first frame and again after the last, so one that already
  // holds costs no frames, even with a time of 0.
  while (!Holds(w, 1, w.size() - 1, why)) {
    // A malformed condition cannot come true by waiting, so it ends the command at once.
    if (why.rfind("usage", 0) == 0 || why.rfind("unknown", 0) == 0) return why;
    if (runtime_.frames() >= limit) {
      auto now = std::chrono::steady_clock::now();
      // The patience is counted from the first pass beyond the limit, so the start is set once and
      // kept.
      if (!overtime) overtime = now;
      if (!PlayCommands::AwaitsAnswers() || now - *overtime > kAnswerPatience)
        return "not within " + w.back() + " s: " + why;
      std::this_thread::sleep_until(now + kRealFrame);
    }
    Frame();
  }
  return "";
}

std::string ScriptRunner::Shot(const std::string& file) {
  Renderer* renderer = Engine::renderer();
  if (!renderer) return "no renderer in this run: shots need OpenGL ES 3.0";
  // Drawing here, without stepping the game, makes the picture show the state that the line before
  // left.
  runtime_.Draw(1);
  drawCallsMax_ = std::max(drawCallsMax_, runtime_.drawCalls());
  renderer->SavePng(file);
  return "";
}

// A named object is listed even when it is not active; without a path the list holds the active
// objects of the whole world.
std::string ScriptRunner::Dump(const std::string& path) {
  // The pointers are borrowed from the world and used before any further frame runs; do not keep
  // them beyond this call, as a frame may destroy objects.
  std::vector<Object*> objects;
  if (!path.empty()) {
    Object* o = FindWidget(path);
    if (!o) return "no object \"" + path + "\"";
    objects.push_back(o);
  } else {
    World::Get().ForEachObject([&](Object& o) {
      if (o.activeInHierarchy()) objects.push_back(&o);
    });
  }
  for (Object* o : objects) {
    Vec2 p = o->transform().position();
    std::string components;
    for (auto& c : o->components()) components += (components.empty() ? "" : " ") + c->typeName();
    fmt::print("{} ({:.2f}, {:.2f}) {:.0f}° [{}]\n", o->Path(), p.x, p.y, o->transform().rotation(), components);
  }
  return "";
}

}  // namespace sw
