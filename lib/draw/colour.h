// Colours and colour tables.
#pragma once

#include <cstdint>

struct VelState;

// Numbers of the colour tables, as kept in colour_table_id.
enum ColourTableId {
  kTableSmal = 0,
  kTableRain = 1,
  kTableSpec = 2,
  kTableGrey = 3,
  kTableRrai = 4,
  kTableRspe = 5,
  kTableRgre = 6,
  kTableVga = 7,
  kTableTemp = 8,
};

// Fills table with the entries (0x00RRGGBB) of table id; SMAL and VGA set
// only their first entries and leave the rest as they were.
void fill_colour_table(int id, std::int32_t table[256]);

// Selects colour table id (0..8): entries, named colours, end indices and the
// reverse-screen exchange; sends the table to the device and makes the
// foreground colour current.
void qqsvlt(VelState* s, int id);

// A true colour value 0x01BBGGRR from three bytes.
constexpr std::int32_t true_colour(int red, int green, int blue) {
  return 0x01000000 | (blue << 16) | (green << 8) | red;
}

void qqsclr(VelState* s, int value);
void shwvlt(VelState* s);
void qqgrgb(const VelState* s, int value, double* red, double* green, double* blue);
