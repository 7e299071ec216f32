// The two built-in hero tables of the contest family and the famous-fight windows: 36 heroes with their
// signature arts (numbered 1-36), and 23 heroes of the second table with their NPC numbers and speeds
// (numbered 1-23), who are also the eminent fight's roles (21 fighters, then the two challenge roles,
// with their types 1..6); and the contest messages' punctuation marks (0-15) and numerals "一" to "十"
// (1-10).
// Reading outside a table raises ERangeError.
#pragma once

#include <cstdint>

#include "common/game_texts.h"

struct THeroTableRecord {
  RecordText name;
  RecordText artName;
  uint16_t art;
  uint16_t value;
  uint8_t group;  // 1..6
  uint8_t rank;   // 2, 4, 6 or 8
};

struct TSecondHeroTableRecord {
  RecordText name;
  uint16_t npc;
  RecordText artName;
  uint16_t art;
  uint8_t group;
  uint8_t speed;
};

extern const RecordTable<THeroTableRecord, 1, 36> HeroTable;
extern const RecordTable<TSecondHeroTableRecord, 1, 23> SecondHeroTable;

// "，" "。" "！" "：" "；" "X" "？" "＃" "％" "＆" "＊" "※" "《" "》" "『" "』", numbered 0-15 (5 is the
// "times" of a count, 14 and 15 the brackets around a name).
extern const TextTable<0, 16> PunctuationTexts;
// The numerals one to ten, numbered 1-10 (ranks told in words).
extern const TextTable<1, 10> NumeralTexts;
