#pragma once
// Runs a program with an argument vector (no shell) and collects what it printed.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

struct ProcessResult {
  int exitCode = -1;    // -1 when it did not exit normally
  std::string output;   // stdout and stderr together
  bool killed = false;  // still running after killAfterSeconds
};

// extraEnvironment is added to (and overrides) this process's environment. A program
// still running after killAfterSeconds of wall-clock time (0 = no limit) is killed.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& extraEnvironment = {}, double killAfterSeconds = 0);

// The program's path on PATH, or "" when it is not there.
std::string FindOnPath(const std::string& program);
// Options for xvfb-run that pick its display (see Process.cpp), before the program.
std::vector<std::string> VirtualDisplayArgs();

// Runs check in a child process as an unprivileged user (nobody) when we are root, who
// could read any file anyway, after opening folder to everyone; else runs it here. True
// when check held. The child's test assertions are not seen: say it in the result.
bool AsSomeoneElse(const std::string& folder, const std::function<bool()>& check);

// A fresh, empty folder under the system's temporary folder, removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace testsupport
