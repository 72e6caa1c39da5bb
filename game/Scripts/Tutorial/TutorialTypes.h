#pragma once

// Registers the tutorial and its blinking quest button so scene files can name them.

void RegisterTutorialTypes();
