#pragma once

// Registers the quests, the quest manager and the HUD so scene files can name them.
void RegisterQuestTypes();
