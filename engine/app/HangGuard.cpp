/*
 * Stops a run whose game time has stood still for too long. The main thread reports each finished
 * frame, which renews a time of last progress, and a second thread sleeps until that time plus the
 * limit. Both sides touch the shared fields only under the mutex.
 */
#include "engine/app/HangGuard.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

HangGuard::HangGuard(double seconds) : limit_(seconds), thread_(&HangGuard::Watch, this) {}

HangGuard::~HangGuard() {
  {
    std::lock_guard lock(mutex_);
    over_ = true;
  }
  // The lock is released by now: Watch must take the mutex again to leave its wait, so joining
  // with it held would deadlock.
  ended_.notify_all();
  thread_.join();
}

void HangGuard::FrameDone(const std::string& scene, double gameTime) {
  std::lock_guard lock(mutex_);
  if (scene_ != scene) scene_ = scene;
  // The first frame counts as progress even if game time is still 0.
  if (gameTime != gameTime_ || frames_ == 0) lastProgress_ = Clock::now();
  gameTime_ = gameTime;
  ++frames_;
}

void HangGuard::Watch() {
  std::unique_lock lock(mutex_);
  for (;;) {
    const auto deadline = lastProgress_ + std::chrono::duration_cast<Clock::duration>(limit_);
    if (ended_.wait_until(lock, deadline, [this] { return over_; })) return;
    // Progress may have come during the wait. With a limit of 10 s and a frame at 4 s, the wake at
    // 10 s finds the deadline at 14 s and waits again.
    if (Clock::now() >= lastProgress_ + std::chrono::duration_cast<Clock::duration>(limit_)) break;
  }
  if (frames_ == 0)
    std::fprintf(stderr, "towncat: stopped after %g s of wall clock without a frame ending: stuck before the first\n",
                 limit_.count());
  else
    std::fprintf(stderr,
                 "towncat: stopped after %g s of wall clock without game time passing: stuck in scene '%s' at game "
                 "time %.3f s (frame %lld)\n",
                 limit_.count(), scene_.c_str(), gameTime_, frames_);
  std::fflush(stderr);
  // Skips destructors and exit handlers, which might wait for the stuck main thread.
  std::_Exit(kExitCode);
}

}  // namespace engine
