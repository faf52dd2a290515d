// Every enemy projectile of the real content is fired in play: each template under Bullets/Enemy is reached from
// an enemy, boss, hazard or battle template, straight or through the shots that spawn it (a shell's ring, a
// splitting volley), so no projectile is built for nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/offscreen_runtime.hpp"

namespace sw {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProjectiles = "Bullets/Enemy/";
// The folders whose templates are in the fight of their own: what they name is fired.
const char* const kFirers[] = {"Enemies/", "Bosses/", "Hazards/", "Battle/"};
// Shots that nothing fires yet, each waiting for the kind that will carry it; keep this list short.
const std::set<std::string> kUnfired = {"Bullets/Enemy/BlastTrigger"};

// A template's text without its comments, so that a shot only described is not taken for one fired.
std::string TemplateText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return std::regex_replace(text.str(), std::regex("<!--[\\s\\S]*?-->"), "");
}

class ProjectilesInPlay : public test::OffscreenRuntime {};

TEST_F(ProjectilesInPlay, EveryEnemyProjectileTemplateIsFiredBySomeEnemyBossOrHazard) {
  const fs::path root = fs::path(runtime->assetRoot()) / "templates";
  std::map<std::string, std::set<std::string>> named;  // template -> the projectiles its text names
  const std::regex reference("Bullets/Enemy/[A-Za-z0-9_]+");
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file() || e.path().extension() != ".xml") continue;
    std::string name = fs::relative(e.path(), root).replace_extension().generic_string();
    std::string text = TemplateText(e.path());
    std::set<std::string>& refs = named[name];
    for (auto m = std::sregex_iterator(text.begin(), text.end(), reference); m != std::sregex_iterator(); ++m)
      if (m->str() != name) refs.insert(m->str());
  }

  std::set<std::string> fired;
  std::vector<std::string> pending;
  for (const auto& [name, refs] : named)
    for (const char* folder : kFirers)
      if (name.starts_with(folder)) pending.insert(pending.end(), refs.begin(), refs.end());
  while (!pending.empty()) {
    std::string shot = pending.back();
    pending.pop_back();
    if (!fired.insert(shot).second) continue;
    if (auto it = named.find(shot); it != named.end())
      pending.insert(pending.end(), it->second.begin(), it->second.end());
  }

  int projectiles = 0;
  for (const auto& [name, refs] : named) {
    if (!name.starts_with(kProjectiles)) continue;
    ++projectiles;
    EXPECT_NE(fired.contains(name), kUnfired.contains(name))
        << name << (kUnfired.contains(name) ? " is fired now: strike it from the list" : " is fired by nothing");
  }
  EXPECT_GT(projectiles, 40);  // the folder was found and read
}

}  // namespace
}  // namespace sw
