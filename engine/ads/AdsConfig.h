#pragma once
// How the stand-in advertising network behaves, in one place. The defaults always fill
// after half a second. AdService starts from FromSettings(); tests call SetConfig.
//
// Stored settings (engine/platform/Settings.h), each optional:
//   ads.fillRate    float 0..1  share of load requests that get an ad       (1)
//   ads.loadDelay   float s     time until a load completes                (0.5)
//   ads.showLength  float s     length of a full-screen ad                 (5)
//   ads.failLoad    int 0/1     every load fails with a network error      (0)
//   ads.failShow    int 0/1     every show fails                           (0)
//   ads.closeEarly  int 0/1     the player closes rewarded ads half-way    (0)
#include <string>

namespace engine {

struct AdsConfig {
  float fillRate = 1.0f;
  float loadDelay = 0.5f;  // seconds of real (unscaled) time, as the game may pause meanwhile
  float showLength = 5.0f;
  bool failLoad = false;
  bool failShow = false;
  bool closeEarly = false;
  // An ad closes itself at its end, as nobody can press close in a headless run. The
  // window turns this off and waits for the player's close control.
  bool autoClose = true;

  static AdsConfig FromSettings();
};

}  // namespace engine
