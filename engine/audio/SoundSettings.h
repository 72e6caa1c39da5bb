#pragma once
// The player's two volumes, kept in the stored settings ("Volume" for the sounds,
// "MusicVolume" for the music; 1 until changed) and handed to the AudioDevice. Main
// thread only.
namespace engine {

class SoundSettings {
 public:
  static float Volume();
  static float MusicVolume();
  // Hands both stored volumes to the device (at start-up).
  static void Apply();
  // Stores a new volume and applies it at once.
  static void SetVolume(float volume);
  static void SetMusicVolume(float volume);
};

}  // namespace engine
