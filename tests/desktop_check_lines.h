// The lines scripts/desktop-check looks for on the game's stderr where a
// display refuses the game or goes away under it, read from the script
// itself: the tests that make the game print those lines hold the script's
// patterns against them, so that a line reworded fails the test command and
// not only the check on a desktop, which no test runs.
#pragma once

#include <gtest/gtest.h>
#include <regex.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <regex>
#include <string>
#include <utility>

namespace desktop_check {

// The pattern the script sets `name` to (refused_line, lost_line), with
// `display` for its @DISPLAY@ as the script puts DISPLAY's value in; "" where
// the script sets no such pattern or one that the shell would read otherwise
// than as it stands (a `$` but the closing one, a backslash, a backquote).
inline std::string Pattern(const std::string& name, const std::string& display) {
  std::ifstream in(std::string(VORRENDAL_SOURCE_DIR) + "/scripts/desktop-check", std::ios::binary);
  const std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::smatch set;
  if (!std::regex_search(script, set, std::regex("\n" + name + "=\"([^\"$`\\\\]*\\$?)\"\n"))) return "";
  std::string pattern = set[1].str();
  for (std::size_t at; (at = pattern.find("@DISPLAY@")) != std::string::npos;) {
    pattern.replace(at, 9, display);
  }
  return pattern;
}

// grep -E's answer, as the script asks it: whether a line of `text` matches.
inline bool Found(const std::string& pattern, const std::string& text) {
  regex_t re;
  if (regcomp(&re, pattern.c_str(), REG_EXTENDED | REG_NEWLINE | REG_NOSUB) != 0) return false;
  const bool found = regexec(&re, text.c_str(), 0, nullptr, 0) == 0;
  regfree(&re);
  return found;
}

// Whether the game's stderr, `said`, holds the line the script looks for.
inline ::testing::AssertionResult Says(const std::string& name, const std::string& display,
                                       const std::string& said) {
  const std::string pattern = Pattern(name, display);
  if (pattern.empty()) {
    return ::testing::AssertionFailure() << "scripts/desktop-check sets no " << name << "=\"...\"";
  }
  if (Found(pattern, said)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "scripts/desktop-check's " << name << " '" << pattern
                                       << "' matches no line the game said:\n"
                                       << said << "mend the script's pattern or the game's line";
}

// Says as a death test's matcher of the child's stderr.
class SaysMatcher : public ::testing::MatcherInterface<const std::string&> {
 public:
  SaysMatcher(std::string name, std::string display) : name_(std::move(name)), display_(std::move(display)) {}
  bool MatchAndExplain(const std::string& said, ::testing::MatchResultListener* listener) const override {
    const ::testing::AssertionResult result = Says(name_, display_, said);
    if (!result) *listener << result.message();
    return static_cast<bool>(result);
  }
  void DescribeTo(std::ostream* os) const override {
    *os << "holds a line that scripts/desktop-check's " << name_ << " matches";
  }

 private:
  std::string name_;
  std::string display_;
};

inline ::testing::Matcher<const std::string&> SaysLine(const std::string& name, const std::string& display) {
  return ::testing::MakeMatcher(new SaysMatcher(name, display));
}

}  // namespace desktop_check
