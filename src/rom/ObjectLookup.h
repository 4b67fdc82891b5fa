#pragma once
// Finding a room's objects: by index, by page, and by position (a click on the object view).
// Lookups answer a record index or byte offset, -1 for none and -2 for several matches.

#include <cstdint>

#include "rom/CommandCursor.h"

namespace bw {

constexpr int32_t NO_OBJECT = -1;
constexpr int32_t SEVERAL_OBJECTS = -2;

/// ObjectQuery flags.
constexpr uint32_t QUERY_BY_POSITION = 0x02;     // match by column and row on the page
constexpr uint32_t QUERY_LAST_WHEN_NONE = 0x04;  // no match: answer the last record's index

/// In/out argument of the position lookups.
struct ObjectQuery {
  uint32_t flags = 0;
  uint32_t x = 0;           // column to match
  uint32_t y = 0;           // row to match
  uint32_t firstMatch = 0;  // out: index of the first match when there are several
  uint32_t matchCount = 0;  // out: number of matching records
};

/// Byte offset of record `index` of the room's list of `kind`, or -1. Copies the record's bytes
/// (its own length) to `copy` and its page to `page` when they are given.
int32_t FindRecordByIndex(const Workspace& ws, ListKind kind, int room, int32_t index, uint8_t* copy = nullptr,
                          uint32_t* page = nullptr);

/// The record of a page: without a position query, the first record on `page` or later (with
/// `takePrevious`, the one before it when it lies on a later page); with one, the record at the
/// query's position on `page` (terrain: its cell; enemies: where the view shows it, across page
/// edges). Answers the index, -1 or -2 (several records at the position).
int32_t FindRecordAtPage(const Workspace& ws, ListKind kind, int room, ObjectQuery* query, int32_t page,
                         bool takePrevious);

int32_t FindTerrainByIndex(const Workspace& ws, int room, int32_t index, uint8_t* copy = nullptr,
                           uint32_t* page = nullptr);
int32_t FindEnemyByIndex(const Workspace& ws, int room, int32_t index, uint8_t* copy = nullptr,
                         uint32_t* page = nullptr);
int32_t FindTerrainAtPage(const Workspace& ws, int room, ObjectQuery* query, int32_t page, bool takePrevious);
int32_t FindEnemyAtPage(const Workspace& ws, int room, ObjectQuery* query, int32_t page, bool takePrevious);

/// The room's 2-byte terrain header.
void CopyTerrainHeader(const Workspace& ws, int room, uint8_t* header);

}  // namespace bw
