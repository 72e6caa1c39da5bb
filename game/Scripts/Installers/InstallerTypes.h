#pragma once

// Registers the dependency installers (services, player, skin shop) by name.
void RegisterInstallerTypes();
