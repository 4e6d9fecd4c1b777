#include "kit/report.h"

#include <cstdio>
#include <mutex>
#include <set>

#include "kit/quote.h"

void ReportLine(const std::string& text, Repeat repeat) {
  // Lines may come from more than one thread.
  static std::mutex mutex;
  static std::set<std::string> said;
  const std::lock_guard<std::mutex> lock(mutex);
  if (repeat == Repeat::Once && !said.insert(text).second) return;
  std::fprintf(stderr, "vorrendal: %s\n", text.c_str());
}

void ReportDamagedFile(const std::string& path, const std::string& fault, const std::string& consequence,
                       Repeat repeat) {
  ReportLine(kit::Quoted(path) + " is damaged: " + fault + "; " + consequence, repeat);
}
