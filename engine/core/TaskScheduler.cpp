/*
 * Steps frame tasks and keeps each suspended one in the list that matches its wait. Start and the
 * Run methods hand an entry to Resume, which runs one step; File then puts it in a list or, if it
 * is done or cancelled, has Finish destroy it. Stopping a task is only a request: its coroutine
 * frame goes when the task's turn next comes, or at Clear.
 */
#include "engine/core/TaskScheduler.h"

#include <exception>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"

namespace engine {

void WaitForSeconds::await_suspend(Task::Handle h) const {
  // Started at game time 12.5 with 2 seconds, the task goes on in the first RunFrame whose now is
  // at least 14.5.
  h.promise().wait = WaitKind::Seconds;
  h.promise().resumeAt = Time::time() + seconds;
}

TaskScheduler::~TaskScheduler() { Clear(); }

std::shared_ptr<TaskControl> TaskScheduler::Start(Component& owner, Task task) {
  Entry entry{task.Release(), &owner, owner.LifeToken()};
  if (!entry.handle) return nullptr;
  // Taken before the first step, which may already finish the task and destroy its promise; the
  // caller then gets a control with done set.
  auto control = entry.handle.promise().control;
  control->id = nextId_++;
  Resume(std::move(entry));
  return control;
}

bool TaskScheduler::Cancelled(const Entry& entry) {
  return entry.handle.promise().control->stopRequested || entry.ownerLife.expired();
}

void TaskScheduler::Finish(const Entry& entry) {
  // Goes first, since the promise that leads to the control dies with the frame.
  entry.handle.promise().control->done = true;
  entry.handle.destroy();
}

void TaskScheduler::Resume(Entry entry) {
  auto& promise = entry.handle.promise();
  // Clears the last wait: a step that suspends without setting a new one is filed for the next
  // frame.
  promise.wait = WaitKind::None;
  promise.until = nullptr;
  entry.handle.resume();
  if (promise.error) {
    // Rethrown only to get at its message; the failure ends this task and not the round.
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& e) {
      Log::Error("frame task on '" + entry.owner->name() + "' failed: " + e.what());
    } catch (...) {
      Log::Error("frame task on '" + entry.owner->name() + "' failed");
    }
    Finish(entry);
    return;
  }
  File(std::move(entry));
}

void TaskScheduler::File(Entry entry) {
  if (entry.handle.done() || Cancelled(entry)) {
    Finish(entry);
    return;
  }
  switch (entry.handle.promise().wait) {
    case WaitKind::FixedStep:
      fixedStep_.push_back(std::move(entry));
      break;
    case WaitKind::EndOfFrame:
      endOfFrame_.push_back(std::move(entry));
      break;
    case WaitKind::Seconds:
      seconds_.push_back(std::move(entry));
      break;
    case WaitKind::Until:
      until_.push_back(std::move(entry));
      break;
    default:
      nextFrame_.push_back(std::move(entry));
      break;
  }
}

void TaskScheduler::RunList(std::vector<Entry>& list) {
  // Tasks filed while this list runs wait for the next round.
  std::vector<Entry> due;
  due.swap(list);
  for (auto& entry : due) {
    if (Cancelled(entry))
      Finish(entry);
    else
      Resume(std::move(entry));
  }
}

void TaskScheduler::RunFixedStep() { RunList(fixedStep_); }

// The order matters: a task resumed from nextFrame_ that now waits for seconds or a condition is
// looked at again in this same call, while one resumed later that waits for the next frame stays
// until the next RunFrame.
void TaskScheduler::RunFrame(double now) {
  RunList(nextFrame_);

  std::vector<Entry> waiting;
  waiting.swap(seconds_);
  for (auto& entry : waiting) {
    if (Cancelled(entry))
      Finish(entry);
    else if (entry.handle.promise().resumeAt <= now)
      Resume(std::move(entry));
    else
      seconds_.push_back(std::move(entry));
  }

  waiting.clear();
  waiting.swap(until_);
  for (auto& entry : waiting) {
    if (Cancelled(entry)) {
      Finish(entry);
      continue;
    }
    bool ready = false;
    try {
      ready = entry.handle.promise().until();
    } catch (const std::exception& e) {
      Log::Error("frame task condition on '" + entry.owner->name() + "' failed: " + e.what());
      Finish(entry);
      continue;
    }
    if (ready)
      Resume(std::move(entry));
    else
      until_.push_back(std::move(entry));
  }
}

void TaskScheduler::RunEndOfFrame() { RunList(endOfFrame_); }

void TaskScheduler::Clear() {
  for (auto* list : {&nextFrame_, &fixedStep_, &endOfFrame_, &seconds_, &until_}) {
    // Taken out first, so that destructors run by destroying a frame cannot change the list being
    // walked.
    std::vector<Entry> entries;
    entries.swap(*list);
    for (auto& entry : entries) Finish(entry);
  }
}

// Tasks of a round still running sit in a local list and are not counted until they are filed
// again.
std::size_t TaskScheduler::Count() const {
  return nextFrame_.size() + fixedStep_.size() + endOfFrame_.size() + seconds_.size() + until_.size();
}

}  // namespace engine
