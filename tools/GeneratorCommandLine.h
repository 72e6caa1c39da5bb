#pragma once
// The command line the generators of committed files share: `TOOL [--check] [FOLDER]`.
// Without --check the tool writes its files into FOLDER (made when missing); with it, it
// compares them with what it would write.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

struct GeneratorCommandLine {
  bool check = false;
  std::filesystem::path folder;
};

// Nothing, with the reason printed, when the arguments are wrong (exit status 2) or the
// folder cannot be made; `status` says which.
inline std::optional<GeneratorCommandLine> ReadGeneratorCommandLine(int argc, char** argv, const char* tool,
                                                                    const char* defaultFolder, int& status) {
  std::vector<std::string> args(argv + 1, argv + argc);
  GeneratorCommandLine line;
  line.check = !args.empty() && args[0] == "--check";
  if (line.check) args.erase(args.begin());
  if (args.size() > 1) {
    std::fprintf(stderr, "usage: %s [--check] [FOLDER]   (default %s)\n", tool, defaultFolder);
    status = 2;
    return std::nullopt;
  }
  line.folder = args.empty() ? defaultFolder : args[0];
  std::error_code ec;
  if (!line.check && !std::filesystem::create_directories(line.folder, ec) && ec) {
    std::fprintf(stderr, "%s: cannot make %s: %s\n", tool, line.folder.c_str(), ec.message().c_str());
    status = 1;
    return std::nullopt;
  }
  return line;
}
