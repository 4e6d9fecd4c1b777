// The packer run as the asset build runs it: what it writes over, what it
// refuses, and the one line it says when it cannot go on.
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tool_run.h"

namespace packer_test {

using tool_run::Built;
namespace fs = std::filesystem;

class Packer : public tool_run::ToolRun {
 protected:
  Packer() {
    fs::create_directories(dir() / "in");
    std::ofstream(dir() / "in" / "a.txt") << "a";
  }
  std::string Bytes(const std::string& name) const {
    std::ifstream in(dir() / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  struct stat Stat(const std::string& name) const {
    struct stat st {};
    EXPECT_EQ(::lstat((dir() / name).c_str(), &st), 0) << name;
    return st;
  }
};

// A device, a FIFO, a folder or a link named as the archive stays what it
// was: one line, exit 2, and nothing made beside it, said of each as the
// game says it of its records (a link once "not a regular file"). Run as
// root, the packer once replaced /dev/full with a file. Where no device can be made (no
// root, a container that refuses mknod) the other cases still run.
TEST_F(Packer, WhatIsNoRegularFileIsNeverWrittenOver) {
  const dev_t nullNumbers = makedev(1, 3);
  const bool device = ::mknod((dir() / "device").c_str(), S_IFCHR | 0666, nullNumbers) == 0;
  ASSERT_EQ(::mkfifo((dir() / "fifo").c_str(), 0644), 0);
  fs::create_directory(dir() / "folder");
  std::ofstream(dir() / "kept.dxa") << "what the link leads to";
  fs::create_symlink("kept.dxa", dir() / "link.dxa");
  fs::create_symlink("nothing.dxa", dir() / "dangling.dxa");
  const std::vector<std::string> before = Contents();
  struct Case {
    const char* name;
    mode_t type;
    const char* why;
  };
  const char* link = "a link stands there, and the packer writes through none";
  const Case kCases[] = {{"device", S_IFCHR, "not a regular file"}, {"fifo", S_IFIFO, "not a regular file"},
                         {"folder", S_IFDIR, "Is a directory"},     {"link.dxa", S_IFLNK, link},
                         {"dangling.dxa", S_IFLNK, link}};
  int ran = 0;
  for (const Case& c : kCases) {
    if (c.type == S_IFCHR && !device) continue;
    SCOPED_TRACE(c.name);
    ++ran;
    EXPECT_EQ(Run(Built("dxapack"), std::string("in ") + c.name), 2);
    EXPECT_EQ(err, std::string("dxapack: '") + c.name + "' cannot be written (" + c.why + ")\n");
    EXPECT_EQ(Stat(c.name).st_mode & S_IFMT, c.type);
  }
  EXPECT_EQ(ran, device ? 5 : 4);
  if (device) {
    EXPECT_EQ(Stat("device").st_rdev, nullNumbers);
  }
  EXPECT_EQ(Bytes("kept.dxa"), "what the link leads to");
  EXPECT_EQ(Contents(), before);
}

// A regular file is replaced whole and keeps its mode, a read-only one too;
// a new archive takes the mode the umask gives a new file.
TEST_F(Packer, ARegularFileIsReplacedWithItsModeKept) {
  ASSERT_EQ(Run(Built("dxapack"), "in new.dxa", "umask 027 &&"), 0);
  EXPECT_EQ(err, "");
  EXPECT_EQ(Stat("new.dxa").st_mode & 07777, 0640u);
  const std::string archive = Bytes("new.dxa");
  ASSERT_FALSE(archive.empty());
  for (const mode_t mode : {0444u, 0604u, 0755u}) {
    SCOPED_TRACE(std::to_string(mode >> 6) + std::to_string((mode >> 3) & 7) + std::to_string(mode & 7));
    std::ofstream(dir() / "old.dxa") << "an older archive";
    fs::permissions(dir() / "old.dxa", static_cast<fs::perms>(mode));
    EXPECT_EQ(Run(Built("dxapack"), "in old.dxa", "umask 022 &&"), 0);
    EXPECT_EQ(err, "");
    EXPECT_EQ(Stat("old.dxa").st_mode & 07777, mode);
    EXPECT_EQ(Bytes("old.dxa"), archive);
    EXPECT_EQ(Contents(), (std::vector<std::string>{"in", "in/a.txt", "new.dxa", "old.dxa"}));
    fs::remove(dir() / "old.dxa");
  }
}

// The file-system faults preloaded into the packer (tests/shell/fault_shim.c).
const std::string kFaults = "ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD='" VORRENDAL_FAULT_SHIM "' ";

// What the packer cannot read ends the run with one line that names it and
// the reason, and nothing written: a link that leads to itself, a link back
// up to a folder being packed, a folder to pack that is a link loop, exit
// 2, a call to correct; a file whose read fails, a folder whose listing
// fails, on an I/O error, exit 1, as a write that fails on the way (they
// once ended with 2). The first four once ended it with an uncaught
// exception (exit 134).
TEST_F(Packer, WhatCannotBeReadIsNamedInOneLine) {
  fs::create_directory(dir() / "in" / "sub");
  struct Case {
    const char* link;  // made for the case and removed after it
    const char* to;
    std::string before;
    const char* arguments;
    int code;
    const char* line;
  };
  const Case kCases[] = {
      {"in/loop", "loop", "", "in out.dxa", 2,
       "dxapack: 'in/loop' cannot be read (Too many levels of symbolic links)\n"},
      {"in/sub/up", "..", "", "in out.dxa", 2,
       "dxapack: 'in/sub/up' cannot be read (Too many levels of symbolic links)\n"},
      {"", "", kFaults + "SHIM_FAIL_READ=in/a.txt", "in out.dxa", 1,
       "dxapack: 'in/a.txt' cannot be read (Input/output error)\n"},
      {"self", "self", "", "self out.dxa", 2, "dxapack: 'self' cannot be read (Too many levels of symbolic links)\n"},
      // Listed by the one listing that tells a failed read of a folder from
      // its end.
      {"", "", kFaults + "SHIM_FAIL_LISTING=in/sub", "in out.dxa", 1,
       "dxapack: 'in/sub' cannot be listed (Input/output error)\n"},
      {"", "", kFaults + "SHIM_FAIL_LISTING=in", "in out.dxa", 1,
       "dxapack: 'in' cannot be listed (Input/output error)\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    if (*c.link) fs::create_symlink(c.to, dir() / c.link);
    const std::vector<std::string> before = Contents();
    EXPECT_EQ(Run(Built("dxapack"), c.arguments, c.before), c.code);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, c.line);
    EXPECT_EQ(Contents(), before);
    if (*c.link) fs::remove(dir() / c.link);
  }
  // A link that leads nowhere is no file, and left out as before.
  fs::create_symlink("nothing", dir() / "in" / "dangling");
  EXPECT_EQ(Run(Built("dxapack"), "in out.dxa"), 0);
  EXPECT_EQ(err, "");
}

// What the folder holds that is neither a folder nor a regular file (a
// FIFO, a socket, a device), at its top or below, ends the run with one
// line that names it, exit 2, nothing written: left out, as it once was
// without a word, the archive would pass for the whole folder. A link that
// leads nowhere is still no file, and left out. Where no device can be
// made (no root, a container that refuses mknod) the other cases still run.
TEST_F(Packer, WhatIsNeitherAFolderNorAFileIsRefused) {
  fs::create_directory(dir() / "in" / "sub");
  struct Case {
    const char* name;
    mode_t type;
  };
  constexpr Case kCases[] = {{"in/fifo", S_IFIFO}, {"in/sub/fifo", S_IFIFO}, {"in/socket", S_IFSOCK},
                             {"in/sub/device", S_IFCHR}};
  int ran = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string path = (dir() / c.name).string();
    if (c.type == S_IFIFO) {
      ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    } else if (c.type == S_IFSOCK) {
      ASSERT_TRUE(tool_run::MakeSocket(path));
    } else if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
      continue;
    }
    ++ran;
    const std::vector<std::string> before = Contents();
    EXPECT_EQ(Run(Built("dxapack"), "in out.dxa"), 2);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, std::string("dxapack: '") + c.name + "' is not a regular file; nothing is written\n");
    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(Stat(c.name).st_mode & S_IFMT, c.type);
    fs::remove(path);
  }
  EXPECT_GE(ran, 3);
  fs::create_symlink("nothing", dir() / "in" / "sub" / "dangling");
  EXPECT_EQ(Run(Built("dxapack"), "in out.dxa"), 0);
  EXPECT_EQ(err, "");
}

// An archive inside the folder it packs would hold the archive before it,
// growing each run (164 bytes, then 371, ...): refused in one line, exit
// 2, nothing written, whether it stands there yet or not, named by a way
// round or as another name of the same file.
TEST_F(Packer, AnArchiveIsNeverPackedIntoItself) {
  fs::create_directory(dir() / "in" / "sub");
  ASSERT_EQ(Run(Built("dxapack"), "--no-key in out.dxa"), 0);
  ASSERT_EQ(::link((dir() / "out.dxa").c_str(), (dir() / "in" / "same.dxa").c_str()), 0);
  std::ofstream(dir() / "in" / "old.dxa") << "an archive packed before";
  struct Case {
    const char* arguments;
    const char* line;
  };
  constexpr Case kCases[] = {
      {"in in/self.dxa", "'in/self.dxa' is in 'in', the folder packed"},
      {"in in/old.dxa", "'in/old.dxa' is in 'in', the folder packed"},
      {"in/ in/sub/self.dxa", "'in/sub/self.dxa' is in 'in/', the folder packed"},
      {"in in/sub/../self.dxa", "'in/sub/../self.dxa' is in 'in', the folder packed"},
      {"in/sub/.. ./in/self.dxa", "'./in/self.dxa' is in 'in/sub/..', the folder packed"},
      {"in out.dxa", "'out.dxa' is 'in/same.dxa' of the folder packed"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.arguments);
    const std::vector<std::string> before = Contents();
    const std::string archive = Bytes("out.dxa");
    EXPECT_EQ(Run(Built("dxapack"), std::string("--no-key ") + c.arguments), 2);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, std::string("dxapack: ") + c.line + ", and would be packed into itself; nothing is written\n");
    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(Bytes("out.dxa"), archive);
  }
  // Beside the folder, under a name that begins as the folder's does.
  EXPECT_EQ(Run(Built("dxapack"), "--no-key in inside.dxa"), 0);
  EXPECT_EQ(err, "");
}

}  // namespace packer_test
