// Helpers over the kit's recorded trace lines: "operation<TAB>arguments<TAB>result".
#pragma once

#include <algorithm>
#include <string>
#include <vector>

struct TraceCall {
  std::string op;
  std::string args;
};

// Whether `one` is among `all` (recorded calls, texts).
inline bool Has(const std::vector<std::string>& all, const std::string& one) {
  return std::find(all.begin(), all.end(), one) != all.end();
}

// The recorded lines without their results: "operation<TAB>arguments".
inline std::vector<std::string> CallsOf(const std::vector<std::string>& lines) {
  std::vector<std::string> calls;
  for (const std::string& line : lines) calls.push_back(line.substr(0, line.rfind('\t')));
  return calls;
}

inline TraceCall ParseTrace(const std::string& line) {
  const auto tab = line.find('\t');
  if (tab == std::string::npos) return {line, ""};
  const auto end = line.find('\t', tab + 1);
  return {line.substr(0, tab), line.substr(tab + 1, end == std::string::npos ? end : end - tab - 1)};
}

inline std::vector<TraceCall> ParseTrace(const std::vector<std::string>& lines) {
  std::vector<TraceCall> calls;
  calls.reserve(lines.size());
  for (const auto& line : lines) calls.push_back(ParseTrace(line));
  return calls;
}

inline int CountOp(const std::vector<TraceCall>& calls, const std::string& op) {
  int n = 0;
  for (const auto& c : calls) n += c.op == op;
  return n;
}

// The calls of one operation, arguments only.
inline std::vector<std::string> ArgsOf(const std::vector<TraceCall>& calls, const std::string& op) {
  std::vector<std::string> args;
  for (const auto& c : calls) {
    if (c.op == op) args.push_back(c.args);
  }
  return args;
}
