// Starts the game: a portrait window that steps the game at 60 Hz and draws at the display's rate.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "platform/app/runtime.hpp"

int main(int argc, char** argv) {
  CLI::App app{"Starwake: a portrait space shooter."};
  sw::RuntimeOptions options;
  // Reaches Run as -1 when --frames is not given.
  long frames = -1;
  app.add_option("--data-dir", options.dataDir, "Folder for saved progress (default: the user's data folder)");
  app.add_option("--language", options.language, "Language of the texts: en or vi (default: from the system)");
  app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  app.add_option("--frames", frames, "Quit after this many logic frames (for automated runs)");
  app.add_option("--seed", options.seed, "Seed of the random draws (default: from the clock)");
  // Returns from main on bad arguments and after --help. The options are filled in here, so the
  // runtime is built only afterwards.
  CLI11_PARSE(app, argc, argv);

  sw::Runtime runtime(options);
  if (!runtime.Start()) {
    std::fprintf(stderr, "%s\n", runtime.error().c_str());
    return 1;
  }
  // Unlike an error, a notice is printed and the start goes on.
  if (!runtime.notice().empty()) std::fprintf(stderr, "%s\n", runtime.notice().c_str());
  runtime.Boot();
  // The status is kept so that Stop runs before the process exits with it.
  int status = runtime.Run(frames);
  runtime.Stop();
  return status;
}
