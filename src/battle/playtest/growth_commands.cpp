// The play scripts' watch on growth over a long run: "growth mark [LABEL]" takes a census at a quiet point (the
// same point of each battle, say once the home screen has loaded after it) and prints it ("growth show [LABEL]"
// prints one without keeping it); "growth expect" then holds only if no later census exceeds the first by more
// than the stated tolerances:
//
//   growth expect objects 0 prototypes 0 pooled 30 heap 1 rss 2
//
// objects: every object outside the pool and the template prototypes (scenes, the persistent objects);
// prototypes: the templates built so far; pooled: the pool's copies with their children; heap: MB allocated and
// not freed; rss: MB resident. A figure the line does not name is not checked. The first census is the baseline,
// so a script plays its warm-up battles before it: a pool that fills up in the first battle is not growth, while
// a thing left behind by every battle is. A failure names what grew most, scene and root by scene and root, and
// the pool's copies by source.
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/play_commands.hpp"
#include "platform/content/pool.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/world.hpp"

namespace sw {
namespace {

constexpr double kBytesPerMb = 1024.0 * 1024.0;
// Under the address checker freed memory waits in its quarantine and allocations carry its guards, so the memory
// figures say nothing of the game's own; objects are still counted.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kMemoryMeasured = false;
#else
constexpr bool kMemoryMeasured = true;
#endif
constexpr size_t kGrowersShown = 5;  // the largest growths a failure names
constexpr std::string_view kPrototypeScene = "Prototypes";
constexpr std::string_view kOtherScenes = "*";
constexpr std::string_view kPoolGroup = "Pooled";  // the pool's copies, wherever they are

struct Census {
  std::string label;
  long objects = 0, prototypes = 0, pooled = 0, copies = 0;
  double heapMb = 0, rssMb = 0;
  std::map<std::string, long> byRoot;    // "scene/root name" to the objects of those subtrees
  std::map<std::string, long> bySource;  // the pool's copies by source name
};

std::vector<Census>& Censuses() {
  static std::vector<Census> censuses;
  return censuses;
}

double ResidentMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

// The root of `o`, or the pool's copy that holds it.
Object& RootOf(Object& o, bool& pooled) {
  Object* root = &o;
  for (;;) {
    if (Pool::IsMember(*root)) return pooled = true, *root;
    Object* up = root->parent();
    if (!up) return pooled = false, *root;
    root = up;
  }
}

Census Take(std::string label) {
  Census c;
  c.label = std::move(label);
  World& world = World::Get();
  world.ForEachObject([&](Object& o) {
    bool pooled = false;
    const Object& root = RootOf(o, pooled);
    const std::string& scene = o.scene().name();
    if (pooled)
      ++c.pooled;
    else if (scene == kPrototypeScene)
      ++c.prototypes;
    else
      ++c.objects;
    ++c.byRoot[(pooled ? std::string(kPoolGroup) : scene) + "/" + root.name()];
  });
  for (const Pool::Holding& h : Pool::Holdings()) {
    c.bySource[h.source.empty() ? "(gone)" : h.source] += static_cast<long>(h.copies);
    c.copies += static_cast<long>(h.copies);
  }
  // Memory that was freed goes back to the system first, so the resident figure is what the game holds.
  malloc_trim(0);
  struct mallinfo2 heap = mallinfo2();
  c.heapMb = static_cast<double>(heap.uordblks + heap.hblkhd) / kBytesPerMb;
  c.rssMb = ResidentMb();
  return c;
}

// The largest increases from `base` to `now`, "+N name" each, of the names in `scene` ("scene/root"), or of those
// of every scene but the pool's and the prototypes' for kOtherScenes, or of all names for an empty one.
std::string Growers(const std::map<std::string, long>& base, const std::map<std::string, long>& now,
                    std::string_view scene) {
  auto wanted = [&](const std::string& name) {
    if (scene.empty()) return true;
    std::string_view first = std::string_view(name).substr(0, name.find('/'));
    if (scene == kOtherScenes) return first != kPrototypeScene && first != kPoolGroup;
    return first == scene;
  };
  std::vector<std::pair<long, std::string>> grown;
  for (const auto& [name, count] : now) {
    if (!wanted(name)) continue;
    auto it = base.find(name);
    long before = it == base.end() ? 0 : it->second;
    if (count > before) grown.emplace_back(count - before, name);
  }
  std::sort(grown.begin(), grown.end(),
            [](auto& a, auto& b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
  std::string text;
  for (size_t i = 0; i < grown.size() && i < kGrowersShown; ++i)
    text += fmt::format("{}+{} {}", text.empty() ? "" : ", ", grown[i].first, grown[i].second);
  return text;
}

// Drops from `counts` what does not exceed `base`.
void PruneTo(const std::map<std::string, long>& base, std::map<std::string, long>& counts) {
  std::erase_if(counts, [&](const auto& entry) {
    auto it = base.find(entry.first);
    return it != base.end() && entry.second <= it->second;
  });
}

void Print(const Census& c) {
  fmt::print("growth {}: objects {}, prototypes {}, pooled {} ({} copies), heap {:.1f} MB, rss {:.1f} MB\n", c.label,
             c.objects, c.prototypes, c.pooled, c.copies, c.heapMb, c.rssMb);
}

// "mark" keeps the census for "expect"; "show" only prints it.
std::string Mark(const std::vector<std::string>& args, bool keep) {
  std::string label;
  for (size_t i = 1; i < args.size(); ++i) label += (label.empty() ? "" : " ") + args[i];
  auto& all = Censuses();
  Census c = Take(label.empty() ? fmt::format("mark {}", all.size() + 1) : label);
  if (!keep) return Print(c), "";
  // A later census keeps only what grew past the baseline, so that a long run of marks does not itself grow.
  if (!all.empty()) {
    PruneTo(all.front().byRoot, c.byRoot);
    PruneTo(all.front().bySource, c.bySource);
  }
  Print(all.emplace_back(std::move(c)));
  return "";
}

std::string Expect(const std::vector<std::string>& args) {
  const std::string usage = "usage: growth expect [objects N] [prototypes N] [pooled N] [heap MB] [rss MB]";
  if (args.size() < 3 || args.size() % 2 == 0) return usage;
  const auto& all = Censuses();
  if (all.size() < 2) return "needs two marks at least, the first being the baseline";
  const Census& base = all.front();
  std::string failures;
  for (size_t i = 1; i < args.size(); i += 2) {
    const std::string& figure = args[i];
    double allowed = 0;
    try {
      size_t used = 0;
      allowed = std::stod(args[i + 1], &used);
      if (used != args[i + 1].size() || allowed < 0) return usage;
    } catch (...) {
      return usage;
    }
    auto value = [&](const Census& c) -> double {
      if (figure == "objects") return static_cast<double>(c.objects);
      if (figure == "prototypes") return static_cast<double>(c.prototypes);
      if (figure == "pooled") return static_cast<double>(c.pooled);
      if (figure == "heap") return c.heapMb;
      return c.rssMb;
    };
    if (figure != "objects" && figure != "prototypes" && figure != "pooled" && figure != "heap" && figure != "rss")
      return usage;
    const bool memory = figure == "heap" || figure == "rss";
    if (memory && !kMemoryMeasured) continue;
    // The census that grew most over the baseline is the one to show.
    const Census* worst = &base;
    for (const Census& c : all)
      if (value(c) > value(*worst)) worst = &c;
    if (value(*worst) <= value(base) + allowed) continue;
    auto shown = [&](double v) { return memory ? fmt::format("{:.2f} MB", v) : fmt::format("{:g}", v); };
    std::string what = fmt::format("{} grew from {} at \"{}\" to {} at \"{}\", more than {:g}", figure,
                                   shown(value(base)), base.label, shown(value(*worst)), worst->label, allowed);
    std::string growers;
    if (figure == "pooled") growers = Growers(base.bySource, worst->bySource, "");
    if (figure == "prototypes") growers = Growers(base.byRoot, worst->byRoot, kPrototypeScene);
    if (figure == "objects") growers = Growers(base.byRoot, worst->byRoot, kOtherScenes);
    if (!growers.empty()) what += " (" + growers + ")";
    failures += (failures.empty() ? "" : "; ") + what;
  }
  return failures;
}

const bool kGrowth = PlayCommands::Add("growth", [](const std::vector<std::string>& args) -> std::string {
  if (!args.empty() && (args[0] == "mark" || args[0] == "show")) return Mark(args, args[0] == "mark");
  if (!args.empty() && args[0] == "expect") return Expect(args);
  return "usage: growth mark|show [LABEL] | growth expect [objects N] [prototypes N] [pooled N] [heap MB] [rss MB]";
});

}  // namespace
}  // namespace sw
