// Everything the content check loads.
#include "content_check.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/app/play_commands.hpp"
#include "platform/content/documents.hpp"
#include "platform/content/registry.hpp"
#include "platform/content/scenes.hpp"
#include "platform/content/templates.hpp"
#include "platform/core/asset_paths.hpp"
#include "platform/core/component.hpp"
#include "platform/core/errors.hpp"

namespace sw {
namespace {

namespace fs = std::filesystem;

// A record that accepts any document: reading it checks only that the XML or JSON is well formed.
struct AnyDocument {
  void Describe(Fields&) {}
};

}  // namespace

// Each template, scene, document and check is tried on its own, so one that throws costs a printed
// line and the pass goes on to the next. Unused components are listed and counted but do not make
// the result false.
bool CheckContent() {
  int problems = 0;
  auto report = [&](const std::string& line) {
    fmt::print("{}\n", line);
    ++problems;
  };
  size_t templates = 0, scenes = 0, documents = 0;
  for (const std::string& name : Templates::Names()) {
    try {
      // The prototype is built for what it may throw; the count goes up after it succeeds, so the
      // summary leaves out failed templates.
      Templates::Prototype(name);
      ++templates;
    } catch (const std::exception& e) {
      report(e.what());
    }
  }
  for (const std::string& name : Scenes::Names()) {
    try {
      Scenes::BuildForCheck(name);
      ++scenes;
    } catch (const std::exception& e) {
      report(e.what());
    }
  }
  fs::path root = AssetRoot();
  for (const char* folder : {"data", "levels", "text"}) {
    // The directory iterator throws on a folder that does not exist, and this loop stands outside
    // the try blocks.
    if (!fs::exists(root / folder)) continue;
    for (auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (!entry.is_regular_file()) continue;
      std::string ext = entry.path().extension().string();
      if (ext != ".xml" && ext != ".json") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      std::string shown = fs::relative(entry.path(), root).generic_string();
      try {
        AnyDocument any;
        if (ext == ".xml")
          ReadXml(text.str(), any, shown);
        else
          ReadJson(text.str(), any, shown);
        ++documents;
      } catch (const std::exception& e) {
        report(e.what());
      }
    }
  }
  for (auto& [name, check] : PlayCommands::ContentChecks()) {
    try {
      for (const std::string& line : check()) report(line);
    } catch (const std::exception& e) {
      // An exception's text need not say which check it came from, so the check's name goes in
      // front.
      report(name + ": " + e.what());
    }
  }
  // A base that content uses only through the kinds derived from it (the projectile base, say) is used.
  std::vector<std::unique_ptr<Component>> used;
  // isA tests a live object rather than a type, so one instance of each used type is made here and
  // held until the function returns.
  for (auto& type : ComponentRegistry::All())
    if (type->usedByContent || type->usedByCode) used.push_back(type->create());
  auto usedThroughAKind = [&](const ComponentType& type) {
    // isA may be unset, so it is tested before the call; such a type counts as used by its own
    // flags alone.
    return type.isA && std::any_of(used.begin(), used.end(), [&](auto& c) { return type.isA(*c); });
  };
  int unused = 0;
  for (auto& type : ComponentRegistry::All())
    if (!type->usedByContent && !type->usedByCode && !usedThroughAKind(*type)) {
      fmt::print("unused component: {}\n", type->name);
      ++unused;
    }
  fmt::print("checked {} templates, {} scenes, {} documents; {} problems, {} unused components\n", templates, scenes,
             documents, problems, unused);
  // Errors that were recorded without an exception reaching this function still fail the check
  // through ErrorCount().
  return problems == 0 && ErrorCount() == 0;
}

}  // namespace sw
