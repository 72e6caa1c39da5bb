#pragma once
// Files between the game and the player's own, through the page (web/towncat-library.js):
// a download the browser offers, the browser's file chooser, and a line shown on the page.
#include <string>
#include <vector>

namespace web {

// The browser saves these bytes as a file of this name (its downloads).
void OfferFile(const std::vector<unsigned char>& bytes, const std::string& name);
// Opens the browser's file chooser; the chosen file reaches towncat_upload_save. Nothing
// comes when the player cancels.
void ChooseFile();
// A message for the player over the game for a few seconds (an upload's outcome).
void ShowNotice(const std::string& message);

}  // namespace web
