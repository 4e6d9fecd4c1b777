// The golden files' own machinery: the diff that keeps the lines after an
// inserted or removed one in step, the figures it names, and the rewrite
// that goes through a temporary file, leaves a file that already holds the
// text alone and never writes over a file it could not read.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "../golden_file.h"

namespace golden_file_test {

namespace fs = std::filesystem;

// The edits as "c3/4" (committed line 3 changed into computed line 4),
// "r3" (committed line 3 only) and "a4" (computed line 4 only), numbered
// from 1.
std::string Edits(const std::string& committed, const std::string& computed) {
  std::string out;
  for (const golden::Edit& e : golden::Diff(golden::SplitLines(committed), golden::SplitLines(computed))) {
    if (!out.empty()) out += ' ';
    switch (e.kind) {
      case golden::Edit::Changed: out += "c" + std::to_string(e.committed + 1) + "/" + std::to_string(e.computed + 1); break;
      case golden::Edit::Removed: out += "r" + std::to_string(e.committed + 1); break;
      case golden::Edit::Added: out += "a" + std::to_string(e.computed + 1); break;
    }
  }
  return out;
}

TEST(GoldenDiff, AnInsertedOrRemovedLineIsOneEditAndTheRestStaysInStep) {
  const struct {
    const char* committed;
    const char* computed;
    const char* edits;
  } cases[] = {
      {"a\nb\nc\n", "a\nb\nc\n", ""},
      {"a\nb\nc\n", "a\nB\nc\n", "c2/2"},
      {"a\nb\nc\nd\ne\n", "a\nb\nnew\nc\nd\ne\n", "a3"},
      {"a\nb\nc\nd\ne\n", "a\nb\nd\ne\n", "r3"},
      {"a\nb\nc\n", "new\na\nb\nc\n", "a1"},
      {"a\nb\nc\n", "a\nb\nc\nnew\n", "a4"},
      {"a\nb\nc\n", "", "r1 r2 r3"},
      {"", "a\nb\n", "a1 a2"},
      // A line inserted and a later one changed: the change is paired with
      // its own old line, one below where it stood.
      {"a\nb\nc\nd\ne\n", "a\nnew\nb\nc\nD\ne\n", "a2 c4/5"},
      // A line moved down two places: out of one place, into the other.
      {"a\nb\nc\nd\n", "b\nc\na\nd\n", "r1 a3"},
      {"x\ny\n", "p\nq\nr\n", "c1/1 c2/2 a3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Edits(c.committed, c.computed), c.edits) << c.committed << "--\n" << c.computed;
  }
}

// A report after a line inserted near the top of a long file names that line
// alone, not every line below it.
TEST(GoldenDiff, TheReportAfterAnInsertedLineNamesThatLineAlone) {
  std::string committed;
  for (int i = 1; i <= 40; ++i) committed += "item " + std::to_string(i) + " hp=" + std::to_string(10 * i) + "\n";
  std::string computed = committed;
  computed.insert(committed.find("item 3 "), "item 2b hp=25\n");
  const std::string report = golden::Describe(committed, computed);
  EXPECT_EQ(report,
            "  line 3 only computed:\n"
            "    item 2b hp=25\n"
            "  committed 40 lines, computed 41\n");
}

TEST(GoldenDiff, AChangedLineNamesEveryFigureThatChanged) {
  const std::string committed = "first_hour event states 3=1 9=2 12=2 40=2\n";
  const std::string computed = "first_hour event states 3=1 9=1 12=0 764=2\n";
  EXPECT_EQ(golden::Describe(committed, computed),
            "  line 1:\n"
            "    committed: first_hour event states 3=1 9=2 12=2 40=2\n"
            "    computed:  first_hour event states 3=1 9=1 12=0 764=2\n"
            "    9: committed 2, computed 1\n"
            "    12: committed 2, computed 0\n"
            "    40: committed 2, computed none\n"
            "    764: committed none, computed 2\n");
  // A line without such figures names its words by their places.
  EXPECT_EQ(golden::Describe("p0: dmg 120, fell\n", "p0: dmg 121, fell\n"),
            "  line 1:\n"
            "    committed: p0: dmg 120, fell\n"
            "    computed:  p0: dmg 121, fell\n"
            "    word 3 (after dmg): committed 120,, computed 121,\n");
}

// Every word that changed is named, a figure by its name and any other word
// by its place, however many changed.
TEST(GoldenDiff, EveryWordThatChangedIsNamed) {
  const struct {
    const char* committed;
    const char* computed;
    std::vector<std::string> words;
  } cases[] = {
      // A spell's multiplier and the damage it deals, both changed.
      {"1 by p0 SP=20 | mult=175 acc=120 | e1: dmg 1323", "1 by p0 SP=20 | mult=176 acc=120 | e1: dmg 1324",
       {"mult: committed 175, computed 176", "word 11 (after dmg): committed 1323, computed 1324"}},
      {"a b c", "a B c", {"word 2 (after a): committed b, computed B"}},
      {"x a b", "y a c", {"word 1: committed x, computed y", "word 3 (after a): committed b, computed c"}},
      {"a b c", "a b", {"word 3 (after b): committed c, computed none"}},
      {"a b", "a b c", {"word 3 (after b): committed none, computed c"}},
      // A second figure of one name is held by its place.
      {"hp=1 hp=2", "hp=1 hp=3", {"word 2 (after hp=1): committed hp=2, computed hp=3"}},
      {"a=1  b", "a=1 b", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(golden::DifferentWords(c.committed, c.computed), c.words) << c.committed << " / " << c.computed;
  }
}

// Figure names sort as a strict weak ordering, numbers first by their value:
// no three names go round in a circle.
TEST(GoldenDiff, FigureNamesSortNumbersFirstByTheirValue) {
  const golden::FigureOrder before;
  const struct {
    const char* a;
    const char* b;
    bool less;
  } cases[] = {
      {"9", "10", true},  {"10", "9", false}, {"10", "1a", true}, {"1a", "9", false}, {"9", "1a", true},
      {"9", "9", false},  {"09", "9", true},  {"9", "09", false}, {"0", "00", true},  {"99", "a", true},
      {"a", "99", false}, {"a", "b", true},   {"hp", "atk", false},
  };
  for (const auto& c : cases) EXPECT_EQ(before(c.a, c.b), c.less) << c.a << " < " << c.b;
  std::vector<std::string> names;
  for (const auto& [name, value] : golden::NamedFigures("1a=0 b=0 10=0 9=0 a=0 100=0 09=0")) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"09", "9", "10", "100", "1a", "a", "b"}));
}

class GoldenRewrite : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("golden_file_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "file.txt").string();
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }

  static std::string Text(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void Write(const std::string& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  static ino_t Inode(const std::string& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_ino;
  }
  // Every name in the folder, to see that no temporary file is left.
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    return out;
  }

  fs::path dir;
  std::string path;
};

TEST_F(GoldenRewrite, WritesANewOrChangedFileThroughARenameAndCountsItsChangedLines) {
  std::ostringstream log;
  ASSERT_TRUE(golden::Rewrite(path, "x/file.txt", "a\nb\n", log));
  EXPECT_EQ(Text(path), "a\nb\n");
  EXPECT_EQ(log.str(), "[golden] x/file.txt: 2 lines changed\n");

  log.str("");
  ASSERT_TRUE(golden::Rewrite(path, "x/file.txt", "a\nnew\nb\n", log));
  EXPECT_EQ(Text(path), "a\nnew\nb\n");
  EXPECT_EQ(log.str(), "[golden] x/file.txt: 1 line changed\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"file.txt"});
}

TEST_F(GoldenRewrite, LeavesAFileThatHoldsTheTextAlready) {
  Write(path, "a\nb\n");
  const ino_t before = Inode(path);
  std::ostringstream log;
  ASSERT_TRUE(golden::Rewrite(path, "x/file.txt", "a\nb\n", log));
  EXPECT_EQ(log.str(), "");
  // A rename would have put another file in its place.
  EXPECT_EQ(Inode(path), before);
}

TEST_F(GoldenRewrite, ADamagedFileIsNamedAndNeitherComparedNorWrittenOver) {
  fs::create_directory(path);
  std::ostringstream log;
  const ::testing::AssertionResult rewrite = golden::Rewrite(path, "x/file.txt", "a\n", log);
  EXPECT_FALSE(rewrite);
  EXPECT_STREQ(rewrite.message(), "x/file.txt is no regular file; not rewritten");
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_EQ(log.str(), "");

  const ::testing::AssertionResult compare = golden::CompareFile(path, "x/file.txt", "a\n");
  EXPECT_FALSE(compare);
  EXPECT_STREQ(compare.message(), "x/file.txt is no regular file");

  const ::testing::AssertionResult missing = golden::CompareFile((dir / "none.txt").string(), "x/none.txt", "a\n");
  EXPECT_FALSE(missing);
  EXPECT_STREQ(missing.message(), "x/none.txt is missing; scripts/update-golden writes it");
}

}  // namespace golden_file_test
