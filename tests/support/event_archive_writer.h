// Fixture writers for the map event archives: event scripts (LZSS-packed entries of "pic\EvtMrg*.mrg"),
// text archive entries (gzip body, scrambled texts) and map-object files (entries of "pic\NpcMrg*.mrg").
// Conditions and effects are given as the client's own records and written by their kind, so that a
// test builds any record it needs with designated initializers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "scene/event_effect.h"
#include "support/test_dirs.h"

struct EventFixture {
  std::string name = "event";  // at most 20 bytes
  uint8_t status = 1;
  std::vector<int32_t> conditions;
  std::vector<int32_t> effects;
};

// One tagged-list block as written: the tag byte and, for tags 0-2, its entries (6 or 10 bytes each).
struct TaggedBlockFixture {
  uint8_t tag = 0;
  std::vector<SkillTestEntry> entries;  // Extra is written only for tag 1
};

struct EventScriptFixture {
  std::vector<EventFixture> events;
  std::vector<TLir_Condition> conditions;
  std::vector<TLir_Effect> effects;
  // Counts written in place of the true ones (scripts beyond the tables).
  std::optional<int32_t> statedEvents, statedConditions, statedEffects;
  // Tagged blocks written for a condition (by its number) in place of the ones made from its lists.
  std::vector<std::pair<int32_t, std::vector<TaggedBlockFixture>>> conditionBlocks;

  // The unpacked script.
  std::string Bytes() const;
};

// One event (status 1, no conditions) with one effect of kind 14.
EventScriptFixture LeastEventScript();

// LZSS-packs an unpacked entry with its 8-byte header.
std::string PackedEntry(const std::string& unpacked);

struct TextFixture {
  int32_t number = 0;
  std::string text;  // as displayed; stored scrambled
};

// A text archive entry: the texts one after the other in the body, indexed in the given order.
std::string TextEntryBytes(const std::vector<TextFixture>& texts);

struct MapObjectFixture {
  uint16_t number = 0;
  int32_t cellX = 0;
  int32_t cellY = 0;
  uint8_t dir = 1;
  uint16_t id = 1;
  std::string name = "obj";  // at most 19 characters
  uint16_t tag = 0;
  uint8_t objType = 0;
  int32_t width = 20;
  int32_t height = 20;
  uint8_t moveKind = 0;
  int32_t rangeX = 0;
  int32_t rangeY = 0;
  uint8_t encounterRate = 0;
  int32_t extraValue = 0;
  std::array<uint8_t, 5> bytesA{1, 2, 3, 4, 5};
  std::array<uint8_t, 5> bytesB{6, 7, 8, 9, 10};
  uint8_t shown = 1;
  std::vector<int32_t> events;
  // Written only for objType 3.
  uint8_t reqCode1 = 0, reqCompare1 = 0;
  int32_t reqAmount1 = 0;
  uint8_t reqCode2 = 0, reqCompare2 = 0;
  int32_t reqAmount2 = 0;
};

struct MapObjectFileFixture {
  std::string mapTag = "Scene";  // ending "Map" or "map": a tile map
  std::vector<MapObjectFixture> objects;
  std::optional<int32_t> statedCount;

  // The unpacked file.
  std::string Bytes() const;
};

// One object of type 0 with one event number (0).
MapObjectFileFixture LeastMapObjectFile();

// Writes an archive of packed entries below the resource root (`archive` as "pic/EvtMrg3.mrg").
void WritePackedArchive(const ScratchDir& root, const std::string& archive,
                        const std::vector<std::pair<std::string, std::string>>& unpackedEntries);
// Writes a text archive holding one entry of that name.
void WriteTextArchive(const ScratchDir& root, const std::string& archive, const std::string& entry,
                      const std::vector<TextFixture>& texts);
