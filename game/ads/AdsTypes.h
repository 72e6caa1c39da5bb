#pragma once

// Registers the components of the advertisements by the names scene files use.
void RegisterAdsTypes();
