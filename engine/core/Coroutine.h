#pragma once
// Frame tasks: C++20 coroutines started on a component. A task runs its first step
// inside StartCoroutine and then waits on one of the awaitables below.
//
//   engine::Task Blink(Light* light) {
//     while (true) { light->Toggle(); co_await engine::WaitForSeconds(0.5f); }
//   }
//   StartCoroutine(Blink(light));
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;

enum class WaitKind : std::uint8_t { None, NextFrame, FixedStep, EndOfFrame, Seconds, Until };

// Shared between a running task and the handles given out for it.
struct TaskControl {
  std::uint64_t id = 0;
  bool stopRequested = false;
  bool done = false;
};

class Task {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;  // game time, for WaitKind::Seconds
    std::function<bool()> until;
    std::shared_ptr<TaskControl> control = std::make_shared<TaskControl>();
    std::exception_ptr error;

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() {
    if (handle_) handle_.destroy();
  }

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Task(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// What StartCoroutine returns: stops the task, tells whether it has finished,
// and can be awaited by another task.
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(std::shared_ptr<TaskControl> control) : control_(std::move(control)) {}
  bool IsRunning() const { return control_ && !control_->done; }
  explicit operator bool() const { return control_ != nullptr; }
  const std::shared_ptr<TaskControl>& control() const { return control_; }

 private:
  std::shared_ptr<TaskControl> control_;
};

namespace detail {
struct SimpleAwait {
  WaitKind kind;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const noexcept { h.promise().wait = kind; }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the next frame, after Update.
inline detail::SimpleAwait NextFrame() { return {WaitKind::NextFrame}; }
// Resumes in the next physics step, after FixedUpdate and before the simulation.
inline detail::SimpleAwait NextFixedStep() { return {WaitKind::FixedStep}; }
// Resumes at the end of this frame (after rendering).
inline detail::SimpleAwait EndOfFrame() { return {WaitKind::EndOfFrame}; }

// Resumes after this many seconds of scaled game time (never in the same frame).
struct WaitForSeconds {
  double seconds;
  explicit WaitForSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes in the first frame (after Update) in which the condition holds; checked from the next frame on.
struct WaitUntil {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) {
    h.promise().wait = WaitKind::Until;
    h.promise().until = std::move(condition);
  }
  void await_resume() const noexcept {}
};

// Awaiting a Coroutine waits until that task has finished or been stopped.
inline WaitUntil operator co_await(const Coroutine& other) {
  return WaitUntil([control = other.control()] { return !control || control->done; });
}

}  // namespace engine
