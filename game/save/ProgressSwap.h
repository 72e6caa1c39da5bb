#pragma once
// Puts other progress in the saved progress's place while the game runs: the pause menu's
// "New game", and a save file a player brings from another copy of the game (an upload
// into the browser's copy). No scene runs while the record changes, so none writes the old
// progress back; start-up then loads the new record, as at the start of a run. When the
// record could not be replaced (the old save cannot be kept aside), the scene that ran
// loads again, on the progress it had.
#include <functional>
#include <span>
#include <string>

#include "engine/app/Application.h"

class UserDataService;

// replace: the service's StartNewGame or TakeOver; false when it changed nothing.
bool SwapProgress(engine::Application& app, const std::function<bool(UserDataService&)>& replace);

struct UploadOutcome {
  bool loaded = false;
  std::string message;  // for the player, naming the file
};

// Plays on from the save file a player chose (fileName: its name, for the message), with
// the pause menu closed. Bytes that hold no saved record are refused before anything
// changes: the scene goes on, the save on disk is untouched, the menu stays as it is.
UploadOutcome TakeOverUpload(engine::Application& app, std::span<const unsigned char> bytes,
                             const std::string& fileName);
