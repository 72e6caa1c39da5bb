#pragma once

// Registers the dependency installers (services, player) by name.
void RegisterInstallerTypes();
