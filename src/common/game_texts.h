// The store of the built-in texts and tables: fixed tables with a fixed first index (0 or 1) and a fixed
// element count, read with a range-checked index. Text tables are written as readable UTF-8 and
// converted to GB2312 once per table, on the first read; record, number and wide-text tables are plain
// constant data. Features define their own tables with these types next to the code that reads them.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/format.h"
#include "platform/exceptions.h"

// Raises ERangeError unless first <= index < first + count.
template <std::integral I>
constexpr void CheckTableIndex(I index, int first, size_t count) {
  if (std::cmp_less(index, first) || std::cmp_greater_equal(index, static_cast<int64_t>(first) + count)) {
    throw ERangeError();
  }
}

// A constant table of plain values (packed records, numbers, UTF-16 texts) indexed from First.
// Written with std::to_array, so that a list of the wrong length does not compile:
//   constexpr FixedTable<uint16_t, 1, 3> kSomeCodes{std::to_array<uint16_t>({7, 8, 9})};
template <typename T, int First, size_t Count>
class FixedTable {
  static_assert(First == 0 || First == 1, "a table starts at 0 or 1");
  static_assert(Count >= 1);

 public:
  constexpr explicit FixedTable(const std::array<T, Count>& rows) : rows_(rows) {}

  static constexpr int Low() { return First; }
  static constexpr int High() { return First + static_cast<int>(Count) - 1; }
  static constexpr size_t Size() { return Count; }

  template <std::integral I>
  constexpr const T& operator[](I index) const {
    CheckTableIndex(index, First, Count);
    return rows_[static_cast<size_t>(static_cast<int64_t>(index) - First)];
  }

 private:
  std::array<T, Count> rows_;
};

template <typename Record, int First, size_t Count>
using RecordTable = FixedTable<Record, First, Count>;
template <typename Number, int First, size_t Count>
requires std::integral<Number>
using NumberTable = FixedTable<Number, First, Count>;
// UTF-16 texts, handed as they are to the few places that take wide texts.
template <int First, size_t Count>
using WideTextTable = FixedTable<std::u16string_view, First, Count>;

// A table of GB2312 texts written as UTF-8 literals, exactly Count of them:
//   constinit const TextTable<1, 3> kSlotNames{"头盔", "颈", "衣服"};
// The whole table is converted on its first read and kept for the rest of the run.
template <int First, size_t Count>
class TextTable {
  static_assert(First == 0 || First == 1, "a table starts at 0 or 1");
  static_assert(Count >= 1);

 public:
  template <typename... Texts>
  requires(sizeof...(Texts) == Count &&
           (std::same_as<Texts, const char*> && ...)) constexpr TextTable(Texts... utf8)
      : utf8_{utf8...} {}
  TextTable(const TextTable&) = delete;
  TextTable& operator=(const TextTable&) = delete;

  static constexpr int Low() { return First; }
  static constexpr int High() { return First + static_cast<int>(Count) - 1; }
  static constexpr size_t Size() { return Count; }

  // The text at `index` in GB2312; ERangeError outside Low()..High().
  template <std::integral I>
  const std::string& operator[](I index) const {
    CheckTableIndex(index, First, Count);
    std::call_once(converted_, [this] {
      gb_.reserve(Count);
      for (const char* text : utf8_) gb_.push_back(Utf8ToGb(text));
    });
    return gb_[static_cast<size_t>(static_cast<int64_t>(index) - First)];
  }

 private:
  std::array<const char*, Count> utf8_;
  mutable std::vector<std::string> gb_;
  mutable std::once_flag converted_;
};

#pragma pack(push, 1)
// A text field of a built-in record: written as a UTF-8 literal, read as GB2312. Each literal is
// converted on its first read and kept for the rest of the run.
struct RecordText {
  const char* utf8;
  const std::string& Gb() const;
};
#pragma pack(pop)
static_assert(sizeof(RecordText) == sizeof(const char*));

// The capital letters "A" to "Z": entry k is the capital of the k-th letter of the alphabet.
extern const TextTable<1, 26> CapitalLetterTexts;
