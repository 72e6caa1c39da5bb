/*
 * Drives coroutines by hand through World::Step and checks in which frame, and at which point of
 * it, they resume, and what ends them. A test starts a task on a Runner, steps the world a set
 * number of frames, then reads the journal, counter or time list the task wrote to. Tasks hold raw
 * pointers to these test locals, so the locals have to live as long as the task can still resume.
 * Frame lengths are picked so that the expected resume times can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Log.h"

using engine::Task;
using engine::World;

namespace {

constexpr float kFrame = 1.0f / 50;

// Update and the coroutines write to the same log, so its order shows whether a task resumed
// before or after Update in a frame.
struct Runner : engine::Component {
  std::vector<std::string> log;
  int frameUpdates = 0;
  void Update() override { log.push_back("Update"); }
};

Task Steps(Runner* r) {
  r->log.push_back("step 1");
  co_await engine::NextFrame();
  r->log.push_back("step 2");
  co_await engine::NextFrame();
  r->log.push_back("step 3");
}

TEST(FrameTasks, FirstStepRunsInsideStartAndLaterStepsAfterUpdate) {
  World world;
  auto* r = world.CreateObject("R")->AddComponent<Runner>();
  // This frame lets the component start; its "Update" entry is then cleared so the log begins with
  // the coroutine.
  world.Step(kFrame);
  r->log.clear();
  auto handle = r->StartCoroutine(Steps(r));
  EXPECT_EQ(r->log, (std::vector<std::string>{"step 1"}));
  EXPECT_TRUE(handle.IsRunning());
  world.Step(kFrame);
  world.Step(kFrame);
  // Two frames give two Update/step pairs: a task waiting for the next frame resumes after that
  // frame's Update.
  EXPECT_EQ(r->log, (std::vector<std::string>{"step 1", "Update", "step 2", "Update", "step 3"}));
  // Step 3 was the last statement, so the task ended in the frame that resumed it.
  EXPECT_FALSE(handle.IsRunning());
}

// The flag comes as a pointer so that a change made by the test after the start is seen at the
// next check.
Task Waits(Runner* r, std::vector<double>* times, const bool* flag) {
  co_await engine::WaitForSeconds(0.5f);
  times->push_back(engine::Time::time());
  // Inside a fixed step the clock reads that step's time, so the value stored next need not be a
  // multiple of the frame time.
  co_await engine::NextFixedStep();
  times->push_back(engine::Time::time());
  co_await engine::WaitUntil([flag] { return *flag; });
  times->push_back(engine::Time::time());
  co_await engine::EndOfFrame();
  r->log.push_back("end of frame");
}

Task WaitATenth(std::vector<double>* times) {
  // With frames of 1/64 s, six frames are 0.09375 s and too short; seven are 0.109375 s and end
  // the wait.
  co_await engine::WaitForSeconds(0.1);
  times->push_back(engine::Time::time());
}

TEST(FrameTasks, ShortWaitStaysExactAfterLongPlay) {
  World world;
  auto* r = world.CreateObject("R")->AddComponent<Runner>();
  constexpr double kFrame64 = 1.0 / 64;
  // A float would round this start up to 1000000.0625, which is 1/64 s or one whole frame off; a
  // double holds it exactly.
  const double start = 1e6 + 3 * kFrame64;  // between two floats: they are 1/16 s apart here
  // All clocks are moved together so that game time and fixed time agree when the first frame
  // begins.
  world.clock().time = world.clock().fixedTime = world.clock().unscaledTime = start;
  std::vector<double> times;
  r->StartCoroutine(WaitATenth(&times));
  for (int i = 0; i < 10; ++i) world.Step(static_cast<float>(kFrame64));
  ASSERT_EQ(times.size(), 1u);
  EXPECT_DOUBLE_EQ(times[0], start + 7 * kFrame64) << "the first frame at least 0.1 s after the start";
}

TEST(FrameTasks, AwaitablesResumeAtTheirMoment) {
  World world;
  auto* r = world.CreateObject("R")->AddComponent<Runner>();
  std::vector<double> times;
  bool flag = false;
  constexpr float kExact = 1.0f / 64;  // frame times without rounding
  // Moves the clock to 1/64 before the start. Half a second is 32 frames, hence the expected
  // 33/64.
  world.Step(kExact);
  r->StartCoroutine(Waits(r, &times, &flag));
  // Forty frames reach 41/64, well past the first two waits, while the false flag holds the task
  // at the third.
  for (int i = 0; i < 40; ++i) world.Step(kExact);
  ASSERT_EQ(times.size(), 2u);
  EXPECT_DOUBLE_EQ(times[0], 33.0 / 64) << "the first frame at least half a second later";
  EXPECT_GT(times[1], times[0]);
  // The fixed step after 33/64 = 0.515625 is at 0.52. The limit is one step of 0.02 plus a little
  // for rounding.
  EXPECT_LE(times[1], times[0] + 0.0201) << "in the next physics step";
  flag = true;
  r->log.clear();
  world.Step(kExact);
  ASSERT_EQ(times.size(), 3u);
  // The condition and the end-of-frame wait are both met within this one frame, the latter after
  // Update.
  EXPECT_EQ(r->log, (std::vector<std::string>{"Update", "end of frame"}));
}

// Has no end of its own, so when the counter stops, something outside ended the task. It counts
// once at the start and once per resume.
Task Forever(int* counter) {
  while (true) {
    ++*counter;
    co_await engine::NextFrame();
  }
}

struct EndingCase {
  // googletest finds this by argument lookup and prints the text instead of the raw bytes of the
  // struct.
  friend void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.what; }
  const char* what;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*act)(World&, engine::GameObject&, Runner&, const engine::Coroutine&);
  bool keepsRunning;
};

class FrameTaskEnding : public testing::TestWithParam<EndingCase> {};

TEST_P(FrameTaskEnding, FollowsTheOwner) {
  World world;
  auto* object = world.CreateObject("R");
  auto* r = object->AddComponent<Runner>();
  int counter = 0;
  auto handle = r->StartCoroutine(Forever(&counter));
  world.Step(kFrame);
  GetParam().act(world, *object, *r, handle);
  // Read after the action, so the comparison covers just the two frames that follow. One extra
  // count is allowed for endings that take effect at the end of a frame, such as Destroy.
  const int before = counter;
  world.Step(kFrame);
  world.Step(kFrame);
  if (GetParam().keepsRunning)
    EXPECT_EQ(counter, before + 2);
  else
    EXPECT_LE(counter, before + 1) << "stopped by the end of the frame at the latest";
  EXPECT_EQ(handle.IsRunning(), GetParam().keepsRunning);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, FrameTaskEnding,
    testing::Values(
        EndingCase{"disabling the component",
                   [](World&, engine::GameObject&, Runner& r, const engine::Coroutine&) { r.SetEnabled(false); }, true},
        EndingCase{"deactivating the object",
                   [](World&, engine::GameObject& o, Runner&, const engine::Coroutine&) { o.SetActive(false); }, false},
        EndingCase{"destroying the object",
                   [](World& w, engine::GameObject& o, Runner&, const engine::Coroutine&) { w.Destroy(&o); }, false},
        EndingCase{"StopCoroutine",
                   [](World&, engine::GameObject&, Runner& r, const engine::Coroutine& h) { r.StopCoroutine(h); },
                   false},
        EndingCase{"StopAllCoroutines",
                   [](World&, engine::GameObject&, Runner& r, const engine::Coroutine&) { r.StopAllCoroutines(); },
                   false}),
    [](const auto& p) {
      // Test names may hold only letters, digits and underscores: "disabling the component"
      // becomes "disabling_the_component".
      std::string name = p.param.what;
      for (auto& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

Task Inner(std::vector<std::string>* log) {
  co_await engine::NextFrame();
  log->push_back("inner done");
}

Task Outer(Runner* r) {
  // Starts the inner task on the same component and waits on the handle it gets back.
  co_await r->StartCoroutine(Inner(&r->log));
  r->log.push_back("outer resumed");
}

TEST(FrameTasks, AwaitingAnotherTaskWaitsForItsEnd) {
  World world;
  auto* r = world.CreateObject("R")->AddComponent<Runner>();
  world.Step(kFrame);
  r->log.clear();
  r->StartCoroutine(Outer(r));
  for (int i = 0; i < 3; ++i) world.Step(kFrame);
  // Dropping the Update entries leaves the order of the two tasks as the thing tested, not the
  // exact frame of the resume.
  std::vector<std::string> steps;
  for (auto& entry : r->log)
    if (entry != "Update") steps.push_back(entry);
  EXPECT_EQ(steps, (std::vector<std::string>{"inner done", "outer resumed"}));
}

Task Throws() {
  // Suspends first so that the exception comes out during World::Step rather than inside
  // StartCoroutine.
  co_await engine::NextFrame();
  throw std::runtime_error("boom");
}

TEST(FrameTasks, AFailingTaskEndsAloneAndIsLogged) {
  World world;
  std::vector<std::string> errors;
  const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  auto* r = world.CreateObject("Thrower")->AddComponent<Runner>();
  auto handle = r->StartCoroutine(Throws());
  EXPECT_NO_THROW(world.Step(kFrame));
  // The sink refers to the local vector, so it is removed before the ASSERT below can leave the
  // function early.
  engine::Log::RemoveSink(sink);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(world.tasks().Count(), 0u);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Thrower"), std::string::npos);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST(FrameTasks, CannotStartOnAnInactiveObject) {
  World world;
  auto* o = world.CreateObject("R");
  auto* r = o->AddComponent<Runner>();
  o->SetActive(false);
  int counter = 0;
  auto handle = r->StartCoroutine(Forever(&counter));
  // Not even the part before the first co_await has run, and the returned handle can still be
  // asked.
  EXPECT_EQ(counter, 0);
  EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
