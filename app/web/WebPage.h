#pragma once
// The game in a browser page. The browser owns the loop: RunInPage starts the game and
// hands its frames to the page's animation frames, and never returns while the page is
// open. The page talks to the game through the functions below (the page's towncat.js
// wraps them as window.towncat). Where a desktop player has a folder, the page has the
// pause menu's settings page: the save file is downloaded from there and uploaded there.
#include "engine/app/Application.h"

namespace web {

// Starts the game with these options and gives the browser its loop. Returns only when the
// game cannot start (its message is on the console and on the page): the exit status.
int RunInPage(const engine::RunOptions& options);

}  // namespace web

extern "C" {
// The same JSON as `towncat --report` writes: of this moment while the game runs, of the
// run's end once it ended, {} before it started.
const char* towncat_report();
// The page was hidden (another tab, another app, the phone locked): the pause menu opens
// and the sound stops at once (the page gets no frames meanwhile), and the progress is
// saved, since a hidden page may be closed without a word.
void towncat_page_hidden();
// The most bytes an uploaded save file may have; the page reads no more than one beyond.
int towncat_largest_save_file();
// The save file the player chose: taken over (the pause menu closes and the game plays on
// from start-up on it) or refused, changing nothing; either way the page shows the message.
// Returns 1 when it was taken over.
int towncat_upload_save(const unsigned char* bytes, int size, const char* fileName);
}
