/*
 * Makes AutoSave available to scene files under that name.
 */
#include "Scripts/Services/ServicesTypes.h"

#include "Scripts/Services/AutoSave.h"
#include "engine/scene/TypeRegistry.h"

void RegisterServicesTypes() { engine::TypeRegistry::Instance().Register<AutoSave>("AutoSave"); }
