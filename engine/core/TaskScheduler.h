#pragma once
// Keeps the suspended frame tasks of a world, grouped by what they wait for,
// and resumes them at their moment in the frame.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"

namespace engine {

class Component;

class TaskScheduler {
 public:
  TaskScheduler() = default;
  ~TaskScheduler();
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  // Runs the first step now and files the task by what it waits for.
  std::shared_ptr<TaskControl> Start(Component& owner, Task task);

  void RunFixedStep();
  void RunFrame(double now);  // next-frame, seconds and condition waits
  void RunEndOfFrame();
  void Clear();
  std::size_t Count() const;

 private:
  struct Entry {
    Task::Handle handle;
    Component* owner;
    std::weak_ptr<const void> ownerLife;
  };
  void Resume(Entry entry);
  void File(Entry entry);
  static bool Cancelled(const Entry& entry);
  static void Finish(const Entry& entry);
  void RunList(std::vector<Entry>& list);

  std::vector<Entry> nextFrame_, fixedStep_, endOfFrame_, seconds_, until_;
  std::uint64_t nextId_ = 1;
};

}  // namespace engine
