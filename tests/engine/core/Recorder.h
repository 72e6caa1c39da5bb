/*
 * Each lifecycle override hands its name to one helper, which appends "label.name" to the log, so
 * recorders that share a log show the order of calls across objects.
 */
#pragma once
// A component that writes each lifecycle call it gets into a shared log.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace enginetest {

using CallLog = std::vector<std::string>;

class Recorder : public engine::Component {
 public:
  Recorder(CallLog& l, std::string name) : log(&l), label(std::move(name)) {}
  // Not owned: the log has to outlive the recorder, whose last calls come during teardown.
  CallLog* log;
  std::string label;

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) {
    if (log) log->push_back(label + "." + what);
  }
};

// On an active object in a world, Awake and OnEnable are logged before this returns.
inline Recorder* Record(engine::GameObject& object, CallLog& log, std::string label) {
  return object.AddComponent<Recorder>(log, std::move(label));
}

}  // namespace enginetest
