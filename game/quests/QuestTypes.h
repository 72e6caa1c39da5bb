#pragma once

// Registers the components of the quests, their manager and pointer by the names scene files use.
void RegisterQuestTypes();
