// TRepeatFolder: folds repeats of an error line of one kind (the same head and reason) into a count, so
// that a flood of one fault costs a log line a second instead of a line a message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One occurrence of a line that may repeat without end: "<head> (<bytes> bytes): <reason>". Its kind is
// the head with the reason; the length may differ between repeats.
struct TRepeatedLine {
  std::string head;
  size_t bytes = 0;
  std::string reason;
};

class TRepeatFolder {
 public:
  // How long repeats are counted before their count is written (game milliseconds).
  static constexpr uint32_t kFoldMs = 1000;
  // Kinds counted side by side; a new kind beyond them forgets the oldest (its count written first).
  static constexpr size_t kMostKinds = 8;

  // The text of one occurrence.
  static std::string LineOf(const TRepeatedLine& line);

  // Counts the occurrence when its kind is being folded (true); false for a kind not seen lately, which
  // is written in full.
  bool Count(const TRepeatedLine& line);
  // Starts folding the kind of an occurrence just written in full at `now`.
  void Start(const TRepeatedLine& line, uint32_t now);
  // The fold's second has run out at `now`.
  bool Due(uint32_t now) const { return !kinds_.empty() && now - windowStart_ >= kFoldMs; }
  // The count line of every kind with repeats not yet told, in the order the kinds came ("<head>
  // (<least>[-<most>] bytes): <reason> [<count> more times]"); the counts start again from 0.
  std::vector<std::string> TakeCounts();
  // At the end of a fold's second: kinds that neither came new nor repeated in it are forgotten (their
  // next occurrence is written in full), the others' counts are taken and a new second starts at `now`.
  std::vector<std::string> TakeDueCounts(uint32_t now);

 private:
  struct Kind {
    std::string head;
    std::string reason;
    uint32_t count = 0;  // repeats since the last count line
    size_t least = 0;    // the shortest and longest of those repeats
    size_t most = 0;
    bool fresh = true;  // written in full in the running second
  };
  std::vector<Kind> kinds_;
  uint32_t windowStart_ = 0;
};
