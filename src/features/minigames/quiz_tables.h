// The built-in values the quiz files and the quiz answers share with the server: the one-byte key of
// each question file and the two addends per slot byte that turn the server's slot bytes into the right
// answer's position. The loader, the quiz window and the test fixtures' file writer read them here.
#pragma once

#include <array>
#include <cstdint>

// The key every text byte of a question set's file is combined with by exclusive or (0 for a number that
// is no question set).
constexpr uint8_t QuizFileKey(int32_t set) {
  switch (set) {
    case 1:
      return 0x5A;  // dat\stitch.dat
    case 2:
      return 0x3C;  // dat\lightQAs.dat, also the lantern riddles' texts
    case 3:
      return 0x6B;  // dat\PumpkinQA.dat
    case 5:
      return 0x2D;  // dat\LoverQA.dat
    case 6:
      return 0x71;  // dat\MedFall.dat
    case 7:
      return 0x4E;  // dat\Quilla.dat
    default:
      return 0;
  }
}

// The slot bytes the server sends run 1..10; slot b uses the addends at index b - 1. The first addends
// cover every remainder of 5 twice, so that each position 1..4 is reachable from any base number.
constexpr int32_t kQuizSlots = 10;
constexpr std::array<int32_t, kQuizSlots> kQuizFirstAddends{3, 7, 12, 16, 24, 30, 41, 48, 55, 69};
constexpr std::array<int32_t, kQuizSlots> kQuizSecondAddends{5, 11, 2, 19, 8, 27, 14, 21, 9, 33};

// The base number is formed from the own character's strength, courage and insight (attribute codes 30,
// 31 and 32); every set but the lantern riddles adds its fortune (code 33).
constexpr bool QuizBaseHasFortune(int32_t set) {
  return set != 2;
}

// The right answer's position 1..4 for the base number and the slot byte; 0 for a slot outside 1..10.
// The base counts as its remainder (never negative), so that no sum can overflow.
constexpr int32_t QuizAnswerPosition(int32_t base, int32_t slot) {
  if (slot < 1 || slot > kQuizSlots) return 0;
  const int32_t rest = ((base % 15) + 15) % 15;  // 15 keeps both the remainder of 5 and of 3
  const int32_t first = (rest + kQuizFirstAddends[static_cast<size_t>(slot - 1)]) % 5 + 1;
  if (first != 5) return first;
  return (rest + kQuizSecondAddends[static_cast<size_t>(slot - 1)]) % 3 + 2;
}
