#pragma once

// Registers the quests and their destination areas so scene files can name them.
void RegisterQuestTypes();
