#pragma once
// The keys the key assignment dialog offers, by virtual-key code (the storage format of key
// words), with the name its key list shows. Sorted by code: a key word is shown by a binary
// search for its low byte.

#include <cstdint>
#include <string>

namespace bw {

struct KeyName {
  uint8_t code;
  const char* name;
};

// Columns: virtual-key code, name shown in the key list.
inline constexpr KeyName KEY_NAMES[] = {
    {0x08, "Back Space"}, {0x09, "Tab"},      {0x0C, "Clear"},
    {0x0D, "Enter"},      {0x13, "Pause"},    {0x14, "Caps Lock"},
    {0x1B, "Esc"},        {0x20, "Space"},    {0x21, "Page Up"},
    {0x22, "Page Down"},  {0x23, "End"},      {0x24, "Home"},
    {0x25, "Left"},       {0x26, "Up"},       {0x27, "Right"},
    {0x28, "Down"},       {0x29, "Select"},   {0x2C, "Print Screen"},
    {0x2D, "Insert"},     {0x2E, "Delete"},   {0x30, "0"},
    {0x31, "1"},          {0x32, "2"},        {0x33, "3"},
    {0x34, "4"},          {0x35, "5"},        {0x36, "6"},
    {0x37, "7"},          {0x38, "8"},        {0x39, "9"},
    {0x41, "a"},          {0x42, "b"},        {0x43, "c"},
    {0x44, "d"},          {0x45, "e"},        {0x46, "f"},
    {0x47, "g"},          {0x48, "h"},        {0x49, "i"},
    {0x4A, "j"},          {0x4B, "k"},        {0x4C, "l"},
    {0x4D, "m"},          {0x4E, "n"},        {0x4F, "o"},
    {0x50, "p"},          {0x51, "q"},        {0x52, "r"},
    {0x53, "s"},          {0x54, "t"},        {0x55, "u"},
    {0x56, "v"},          {0x57, "w"},        {0x58, "x"},
    {0x59, "y"},          {0x5A, "z"},        {0x60, "Numpad 0"},
    {0x61, "Numpad 1"},   {0x62, "Numpad 2"}, {0x63, "Numpad 3"},
    {0x64, "Numpad 4"},   {0x65, "Numpad 5"}, {0x66, "Numpad 6"},
    {0x67, "Numpad 7"},   {0x68, "Numpad 8"}, {0x69, "Numpad 9"},
    {0x6A, "Numpad *"},   {0x6B, "Numpad +"}, {0x6D, "Numpad -"},
    {0x6E, "Numpad ."},   {0x6F, "Numpad /"}, {0x70, "f1"},
    {0x71, "f2"},         {0x72, "f3"},       {0x73, "f4"},
    {0x74, "f5"},         {0x75, "f6"},       {0x76, "f7"},
    {0x77, "f8"},         {0x78, "f9"},       {0x79, "f10"},
    {0x7A, "f11"},        {0x7B, "f12"},
};

inline constexpr uint32_t KEY_NAME_COUNT = sizeof(KEY_NAMES) / sizeof(KEY_NAMES[0]);

/// The index of `code` in KEY_NAMES, or -1 when the list does not offer it.
int32_t FindKeyName(uint8_t code);

/// A key word as menus show it: the modifiers, then the key's name ("Ctrl+Shift+f6"); "" for a
/// key without a name.
std::string KeyWordText(uint16_t word);

}  // namespace bw
