// The tools' tests run the built programs themselves, each in a fresh
// folder of its own, and read back what they said and left there.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tool_run {

namespace fs = std::filesystem;

// A fresh empty folder, the working folder of the programs run in it.
class ToolRun : public testing::Test {
 protected:
  ToolRun() : dir_(fs::temp_directory_path() / ("tool-run-" + std::to_string(getpid()))) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~ToolRun() override { fs::remove_all(dir_); }

  // Runs the program with the arguments in the folder; its exit code, with
  // what it wrote on stdout and stderr. `before` is shell text put before
  // the program: variables for it, or a command such as "umask 027 &&".
  // `stdoutTo`, where given, is where stdout goes in place of `out` ("&-"
  // closes it, "/dev/full" fills it).
  int Run(const std::string& program, const std::string& arguments, const std::string& before = "",
          const std::string& stdoutTo = "") {
    const std::string to = stdoutTo.empty() ? "'" + (dir_ / "..").string() + "/" + Tag("out") + "'" : stdoutTo;
    const std::string command = "cd '" + dir_.string() + "' && " + before + " '" + program + "' " + arguments +
                                " >" + to + " 2>'" + (dir_ / "..").string() + "/" + Tag("err") + "'";
    const int status = std::system(command.c_str());
    out = Slurp(Tag("out"));
    err = Slurp(Tag("err"));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
  }
  // What the folder holds now, by name in byte order; links, loops among
  // them, are not followed.
  std::vector<std::string> Contents() const {
    std::vector<std::string> names;
    for (std::vector<fs::path> folders{dir_}; !folders.empty();) {
      const fs::path folder = folders.back();
      folders.pop_back();
      for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().string().substr(dir_.string().size() + 1));
        if (entry.symlink_status().type() == fs::file_type::directory) folders.push_back(entry.path());
      }
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  const fs::path& dir() const { return dir_; }

  std::string out;
  std::string err;

 private:
  std::string Tag(const char* stream) const { return "tool-run-" + std::to_string(getpid()) + "." + stream; }
  std::string Slurp(const std::string& name) const {
    const fs::path path = dir_.parent_path() / name;
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(path);
    return text;
  }

  fs::path dir_;
};

inline std::string Built(const std::string& name) { return std::string(VORRENDAL_BINARY_DIR) + "/" + name; }

// Makes a socket at `path`, as a program that served on it leaves one
// behind: true when it stands there. A socket's address holds no more than
// 107 bytes, and a test's folder may lie deeper: it is bound by its bare
// name from inside its folder, and the working folder is then the one it
// was, by a descriptor, however deep that lies.
inline bool MakeSocket(const std::string& path) {
  const fs::path at(path);
  const std::string name = at.filename().string();
  sockaddr_un address{};
  if (name.size() >= sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  name.copy(address.sun_path, name.size());
  const int here = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (here < 0) return false;
  bool bound = false;
  if (::chdir(at.has_parent_path() ? at.parent_path().c_str() : ".") == 0) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) ::close(fd);
    if (::fchdir(here) != 0) {
      ADD_FAILURE() << "the working folder cannot be entered again after binding '" << path << "'";
      bound = false;
    }
  }
  ::close(here);
  return bound;
}

}  // namespace tool_run
