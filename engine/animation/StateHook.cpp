/*
 * Keeps one process-wide table from hook type name to factory function, which Add fills and Find
 * searches.
 */
#include "engine/animation/StateHook.h"

#include <map>

namespace engine {
namespace {

// Built on first use, so registering during static initialisation works; std::less<> lets Find
// search by string_view without building a string.
std::map<std::string, StateHookRegistry::Factory, std::less<>>& Factories() {
  static std::map<std::string, StateHookRegistry::Factory, std::less<>> factories;
  return factories;
}

}  // namespace

void StateHookRegistry::Add(const std::string& name, Factory factory) { Factories()[name] = factory; }

StateHookRegistry::Factory StateHookRegistry::Find(std::string_view name) {
  auto it = Factories().find(name);
  return it == Factories().end() ? nullptr : it->second;
}

}  // namespace engine
