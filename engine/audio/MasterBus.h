#pragma once
// The last stage of the output, after the library's mix and its limiter: a fixed headroom
// (so that what the limiter lets reach full scale stays below it), a short fade whenever
// the output pauses or resumes (so a pause does not click), the figures of the run (the
// largest sample and how many reached full scale) and, when asked, a copy of everything
// that went out. Works on interleaved stereo float blocks; thread-safe (the sound thread
// processes while the main thread reads the figures).
#include <cstdint>
#include <mutex>
#include <vector>

namespace engine {

class MasterBus {
 public:
  // The output's ceiling: the limiter holds peaks to full scale, the headroom keeps them below.
  static constexpr float kHeadroom = 0.89f;  // about -1 dB
  // Frames over which a pause fades the output out, or a resume fades it back in.
  static constexpr int kFadeFrames = 256;

  // Scales the block in place, fading it out at the end (closing = the output pauses after
  // it) or in from the start (opening = the first block after a pause); then counts it.
  void Process(float* block, int frames, bool closing, bool opening);

  float peak() const;
  long long clipped() const;
  long long frames() const;

  void StartCapture();
  bool capturing() const;
  // What went out since StartCapture (interleaved stereo); capturing stops.
  std::vector<float> TakeCapture();

 private:
  mutable std::mutex mutex_;
  float peak_ = 0;
  long long clipped_ = 0;
  long long frames_ = 0;
  bool capturing_ = false;
  std::vector<float> capture_;
};

}  // namespace engine
