// Boots the engine and runs it: the data folder and its saved state, the baked assets, sound, the window and
// renderer (unless headless), the first scene, and the loop that steps logic at a fixed 60 Hz and draws each
// display frame in between. Both the game and the play-script tool run on it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace sw {

struct RuntimeOptions {
  std::string dataDir;   // empty: the user's data folder
  std::string language;  // empty: from the environment
  bool fullscreen = false;
  bool headless = false;  // no window, no renderer; everything still simulates
  bool silent = false;    // no sound device
  uint64_t seed = 0;      // 0: from the clock
  std::string firstScene = "Loading";
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Sets everything up; false with `error()` set to one printable line when the game cannot start.
  bool Start();
  const std::string& error() const { return error_; }
  // A message for the player from start-up, such as a damaged save set aside; empty when none.
  const std::string& notice() const { return notice_; }

  // Loads the first scene (at the end of the next frame).
  void Boot();
  // One logic frame.
  void Step();
  // Draws the current state; does nothing headless.
  void Draw(float alpha = 1);
  // Runs the windowed loop until the player quits, or until `maxFrames` logic frames when that is not negative.
  int Run(long maxFrames = -1);
  // Runs quit hooks, destroys everything and saves.
  void Stop();

  long frames() const { return frames_; }
  // Seconds from the start of Start to the end of the first drawn frame; negative until one is drawn.
  double firstPictureSeconds() const { return firstPictureSeconds_; }
  // Draw calls of the last drawn frame; 0 without a window.
  int drawCalls() const;
  bool quitRequested() const { return quit_; }
  void RequestQuit() { quit_ = true; }
  const std::string& assetRoot() const { return assetRoot_; }
  const std::string& dataDir() const { return options_.dataDir; }

  // Game modules that must start with the engine and stop before it (online services, say) register here from
  // their source files; start hooks run at the end of Start, in registration order, stop hooks at the start of
  // Stop, in reverse.
  using Hook = std::function<void(Runtime&)>;
  static bool AddStartHook(Hook start, Hook stop = {});

  // Called once a display frame after drawing, before the swap (the play-script tool takes shots here).
  std::function<void()> afterDraw;

 private:
  struct Systems;
  static Systems*& LiveSystems();
  void PumpEvents();
  void FitView();
  RuntimeOptions options_;
  std::unique_ptr<Systems> systems_;
  std::string error_, notice_, assetRoot_;
  long frames_ = 0;
  std::chrono::steady_clock::time_point startedAt_{};
  double firstPictureSeconds_ = -1;
  bool quit_ = false;
  bool stopped_ = false;
  bool started_ = false;
  bool paused_ = false;
};

// The user's data folder: $XDG_DATA_HOME/starwake, else ~/.local/share/starwake.
std::string DefaultDataDir();

}  // namespace sw
