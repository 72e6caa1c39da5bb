/*
 * Scales each block and fades it where asked, then measures and captures the result, so the
 * figures describe what goes out. The lock covers just the figures and the capture; the block
 * itself belongs to the caller.
 */
#include "engine/audio/MasterBus.h"

#include <algorithm>
#include <cmath>

namespace engine {

void MasterBus::Process(float* block, int frames, bool closing, bool opening) {
  for (int i = 0; i < frames; ++i) {
    float gain = kHeadroom;
    // In a 512-frame block the gain is full up to frame 255 and reaches 0 at frame 511.
    if (closing) gain *= std::clamp(static_cast<float>(frames - 1 - i) / kFadeFrames, 0.0f, 1.0f);
    if (opening) gain *= std::clamp(static_cast<float>(i) / kFadeFrames, 0.0f, 1.0f);
    block[2 * i] *= gain;
    block[2 * i + 1] *= gain;
  }
  std::lock_guard lock(mutex_);
  for (int i = 0; i < 2 * frames; ++i) {
    const float level = std::fabs(block[i]);
    peak_ = std::max(peak_, level);
    // Counts samples, not frames: one frame can add two.
    if (level >= 1.0f) ++clipped_;
  }
  frames_ += frames;
  if (capturing_) capture_.insert(capture_.end(), block, block + 2 * frames);
}

float MasterBus::peak() const {
  std::lock_guard lock(mutex_);
  return peak_;
}

long long MasterBus::clipped() const {
  std::lock_guard lock(mutex_);
  return clipped_;
}

long long MasterBus::frames() const {
  std::lock_guard lock(mutex_);
  return frames_;
}

void MasterBus::StartCapture() {
  std::lock_guard lock(mutex_);
  capturing_ = true;
  capture_.clear();
}

bool MasterBus::capturing() const {
  std::lock_guard lock(mutex_);
  return capturing_;
}

std::vector<float> MasterBus::TakeCapture() {
  std::lock_guard lock(mutex_);
  capturing_ = false;
  return std::move(capture_);
}

}  // namespace engine
