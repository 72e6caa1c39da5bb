#pragma once
// A guard against a run that hangs (a game loop stuck inside a frame, or one whose game
// time stands still): a thread of its own watches the game time the main thread reports
// after each frame and, when it has not moved on for a limit of wall-clock seconds, prints
// where the run had got to (the scene and the game time of the last finished frame) and
// ends the process at once with kExitCode. Nothing is saved then: the main thread may be
// stuck. A slow run (a busy machine, a sanitizer build) is not stopped while its time moves.
// Tests and CI set it (--hang-limit); a player's run has none. FrameDone is the main
// thread's; the guard reads nothing else of the run.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class HangGuard {
 public:
  static constexpr int kExitCode = 124;

  explicit HangGuard(double seconds);
  ~HangGuard();  // the run ended
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;

  void FrameDone(const std::string& scene, double gameTime);

 private:
  using Clock = std::chrono::steady_clock;
  void Watch();

  const std::chrono::duration<double> limit_;
  std::mutex mutex_;
  std::condition_variable ended_;
  bool over_ = false;
  std::string scene_;
  double gameTime_ = 0;
  long long frames_ = 0;
  Clock::time_point lastProgress_ = Clock::now();  // start-up counts as progress until the first frame
  std::thread thread_;                             // last: started once the rest is set
};

}  // namespace engine
