#pragma once
// The game in a browser page. The browser owns the loop: RunInPage starts the game and
// hands its frames to the page's animation frames, and never returns while the page is
// open. The page talks to the game through the functions below (the page's towncat.js
// wraps them as window.towncat).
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
}
