// Runs the real game from play scripts with no display, or checks every piece of content.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "content_check.hpp"
#include "platform/app/runtime.hpp"
#include "platform/core/errors.hpp"
#include "script_runner.hpp"

int main(int argc, char** argv) {
  CLI::App app{"Plays Starwake from scripts, as fast as it can, with no display."};
  std::vector<std::string> scripts;
  uint64_t seed = 1;
  std::string dataDir;
  bool realtime = false, checkContent = false;
  app.add_option("scripts", scripts, "Play scripts; - reads standard input");
  app.add_option("--seed", seed, "Seed of the random draws");
  app.add_option("--data-dir", dataDir, "Folder for saved progress (default: a fresh temporary one)");
  app.add_flag("--realtime", realtime, "Step at real speed instead of as fast as possible");
  app.add_flag("--check-content", checkContent,
               "Load every scene, template and document, and list registered components nothing uses");
  CLI11_PARSE(app, argc, argv);
  if (scripts.empty() && !checkContent) {
    std::fputs(app.help().c_str(), stderr);
    return 2;
  }

  namespace fs = std::filesystem;
  // A fresh data folder goes with the run, however the run ends.
  struct FreshFolder {
    fs::path path;
    ~FreshFolder() {
      std::error_code ec;
      if (!path.empty()) fs::remove_all(path, ec);
    }
  } fresh;
  if (dataDir.empty()) {
    std::string pattern = (fs::temp_directory_path() / "starwake-play-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return std::perror("data folder"), 1;
    dataDir = pattern;
    fresh.path = pattern;
  }
  // No display: a window drawn offscreen, so shots still work; and no sound.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  sw::RuntimeOptions options;
  options.dataDir = dataDir;
  options.silent = true;
  options.seed = seed;
  auto made = std::make_unique<sw::Runtime>(options);
  if (!made->Start() && made->error().find("OpenGL") != std::string::npos) {
    // Without GL the game plays on undrawn; only shots fail.
    std::fprintf(stderr, "%s: playing without drawing\n", made->error().c_str());
    made.reset();
    options.headless = true;
    made = std::make_unique<sw::Runtime>(options);
    made->Start();
  }
  if (!made->error().empty()) {
    std::fprintf(stderr, "%s\n", made->error().c_str());
    return 1;
  }
  sw::Runtime& runtime = *made;

  int status = 0;
  if (checkContent) {
    status = sw::CheckContent() ? 0 : 1;
  } else {
    sw::ScriptRunner runner(runtime, realtime);
    for (const std::string& script : scripts) {
      bool ok;
      if (script == "-") {
        ok = runner.Run(std::cin, "stdin");
      } else {
        std::ifstream in(script);
        if (!in) {
          fmt::print(stderr, "{}: cannot read\n", script);
          status = 1;
          continue;
        }
        ok = runner.Run(in, script);
      }
      if (!ok) status = 1;
    }
    // Quit hooks and the last save run first, so an error there counts too.
    runtime.Stop();
    sw::RunStats stats = runner.Stats();
    if (stats.errors > 0) status = 1;
    fmt::print("{}\n", stats.Json());
  }
  runtime.Stop();
  return status;
}
