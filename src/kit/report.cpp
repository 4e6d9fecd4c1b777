#include "kit/report.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_set>

#include "kit/kit_test.h"
#include "kit/quote.h"

namespace {

// Lines may come from more than one thread, and a test loads thousands of
// missing files, nearly all of them named before. The things named once
// share the set with the lines, each after a NUL, which starts no line.
std::mutex mutex;
std::unordered_set<std::string> said;
const char* program = "vorrendal";

}  // namespace

void ReportLine(const std::string& text, Repeat repeat) {
  const std::lock_guard<std::mutex> lock(mutex);
  if (repeat == Repeat::Once && !said.insert(text).second) return;
  std::fprintf(stderr, "%s: %s\n", program, text.c_str());
}

void ReportAs(const char* name) {
  const std::lock_guard<std::mutex> lock(mutex);
  program = name;
}

void ReportFileFault(const std::string& path, const std::string& said, const std::string& consequence,
                     Repeat repeat) {
  ReportLine(kit::Named(path) + " " + said + "; " + consequence, repeat);
}

std::string CannotBe(const std::string& path, const std::string& what, int error) {
  return kit::Named(path) + " cannot be " + what + " (" + std::strerror(error) + ")";
}

bool NameOnce(const std::string& what) {
  thread_local std::string key;  // kept: most things asked of were named before
  key.assign(1, '\0');
  key += what;
  const std::lock_guard<std::mutex> lock(mutex);
  return said.insert(key).second;
}

namespace kit::test {

void ForgetLinesSaidOnce() {
  const std::lock_guard<std::mutex> lock(mutex);
  said.clear();
}

}  // namespace kit::test
