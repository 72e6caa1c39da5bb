/*
 * Runs programs for the tests and gives them throwaway folders. RunProcess forks, sends the
 * child's stdout and stderr down one pipe, reads that to its end and only then reaps the child for
 * its exit code. AsSomeoneElse may fork too, but runs a callback in the child and brings the
 * answer back as an exit status. TempFolder ties a directory's life to an object.
 */
#include "support/Process.h"

#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace testsupport {

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& extraEnvironment, double killAfterSeconds) {
  // A map, so that a key in extraEnvironment replaces the inherited one instead of appearing
  // twice; an empty value leaves the variable set but empty.
  std::map<std::string, std::string> environment;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const auto eq = entry.find('=');
    if (eq != std::string::npos) environment[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  for (const auto& [key, value] : extraEnvironment) environment[key] = value;
  std::vector<std::string> envStrings;
  for (const auto& [key, value] : environment) envStrings.push_back(key + "=" + value);

  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // execve takes bare pointers, so envStrings is complete before they are taken: a later push_back
  // could move the strings.
  std::vector<char*> envp;
  for (auto& s : envStrings) envp.push_back(s.data());
  envp.push_back(nullptr);

  int pipeFds[2];
  if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    dup2(pipeFds[1], STDERR_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    execve(program.c_str(), argv.data(), envp.data());
    // Reached only when execve fails, with the status a shell gives for a command not found. _exit
    // skips the exit handlers and buffered output that fork copied from the parent.
    _exit(127);
  }
  // While the parent held this end open, read would never see the end of the output.
  close(pipeFds[1]);
  ProcessResult result;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(killAfterSeconds);
  char buffer[4096];
  for (;;) {
    int wait = -1;
    if (killAfterSeconds > 0 && !result.killed) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      // Clamped because poll takes a negative timeout as no limit: 1.5 s into a limit of 2 s gives
      // 500, past the deadline 0.
      wait = static_cast<int>(std::max<long long>(0, left.count()));
    }
    pollfd readable{pipeFds[0], POLLIN, 0};
    const int ready = ::poll(&readable, 1, wait);
    if (ready == 0) {
      ::kill(pid, SIGKILL);
      result.killed = true;
      // Goes back to reading, now without a timeout, to collect what was printed before the kill.
      continue;
    }
    if (ready < 0 && errno == EINTR) continue;
    const ssize_t n = ready < 0 ? -1 : read(pipeFds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    result.output.append(buffer, static_cast<std::size_t>(n));
  }
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const std::filesystem::path candidate = std::filesystem::path(dir) / program;
    if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return {};
}

// xvfb-run's first free display, searched from a number of this process's own: tests that
// start virtual servers side by side would otherwise race for the same one.
std::vector<std::string> VirtualDisplayArgs() { return {"-a", "-n", std::to_string(100 + getpid() % 30000)}; }

bool AsSomeoneElse(const std::string& folder, const std::function<bool()>& check) {
  if (::geteuid() != 0) return check();
  ::chmod(folder.c_str(), 0777);
  const pid_t child = ::fork();
  if (child == 0) {
    // The group goes first: after setuid the child may no longer change it. Status 3 comes back as
    // false, like a failed check.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    ::_exit(check() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "towncat-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

}  // namespace testsupport
