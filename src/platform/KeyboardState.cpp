/*
 * Turns Qt key presses and releases into one state byte per code, which another thread polls.
 * FeedKeyEvent maps each event to a code through VirtualKeyOf. A press sets both bits of that
 * code's byte; a release clears only the down bit. It also remembers, per native scan code, which
 * code a press produced, so the release lifts that same code. AskKey reads a byte and clears its
 * pressed bit in one atomic step, so a tap shorter than the gap between two asks is still reported
 * once. Every access is relaxed: each byte is consistent on its own, with no ordering between
 * bytes.
 */
#include "platform/KeyboardState.h"

#include <QKeyEvent>

namespace bw {

namespace {

// One row of a lookup table, searched in order with the first match winning; both keys of a
// shifted pair share one code.
struct KeyCode {
  int qtKey;
  uint8_t code;
};

// Columns: Qt key, virtual-key code. Keys whose code equals the Qt key (letters, digits) and the
// function keys are handled by ranges; the punctuation keys follow the US layout, where a
// shifted symbol is its unshifted key's code.
constexpr KeyCode KEY_CODES[] = {
    {Qt::Key_Backspace, 0x08},  {Qt::Key_Tab, 0x09},        {Qt::Key_Backtab, 0x09},      {Qt::Key_Clear, 0x0C},
    {Qt::Key_Return, 0x0D},     {Qt::Key_Enter, 0x0D},      {Qt::Key_Shift, 0x10},        {Qt::Key_Control, 0x11},
    {Qt::Key_Alt, 0x12},        {Qt::Key_Pause, 0x13},      {Qt::Key_CapsLock, 0x14},     {Qt::Key_Escape, 0x1B},
    {Qt::Key_Space, 0x20},      {Qt::Key_PageUp, 0x21},     {Qt::Key_PageDown, 0x22},     {Qt::Key_End, 0x23},
    {Qt::Key_Home, 0x24},       {Qt::Key_Left, 0x25},       {Qt::Key_Up, 0x26},           {Qt::Key_Right, 0x27},
    {Qt::Key_Down, 0x28},       {Qt::Key_Select, 0x29},     {Qt::Key_Print, 0x2C},        {Qt::Key_Insert, 0x2D},
    {Qt::Key_Delete, 0x2E},     {Qt::Key_Help, 0x2F},       {Qt::Key_Meta, 0x5B},         {Qt::Key_Menu, 0x5D},
    {Qt::Key_NumLock, 0x90},    {Qt::Key_ScrollLock, 0x91}, {Qt::Key_Exclam, 0x31},       {Qt::Key_At, 0x32},
    {Qt::Key_NumberSign, 0x33}, {Qt::Key_Dollar, 0x34},     {Qt::Key_Percent, 0x35},      {Qt::Key_AsciiCircum, 0x36},
    {Qt::Key_Ampersand, 0x37},  {Qt::Key_Asterisk, 0x38},   {Qt::Key_ParenLeft, 0x39},    {Qt::Key_ParenRight, 0x30},
    {Qt::Key_Semicolon, 0xBA},  {Qt::Key_Colon, 0xBA},      {Qt::Key_Equal, 0xBB},        {Qt::Key_Plus, 0xBB},
    {Qt::Key_Comma, 0xBC},      {Qt::Key_Less, 0xBC},       {Qt::Key_Minus, 0xBD},        {Qt::Key_Underscore, 0xBD},
    {Qt::Key_Period, 0xBE},     {Qt::Key_Greater, 0xBE},    {Qt::Key_Slash, 0xBF},        {Qt::Key_Question, 0xBF},
    {Qt::Key_QuoteLeft, 0xC0},  {Qt::Key_AsciiTilde, 0xC0}, {Qt::Key_BracketLeft, 0xDB},  {Qt::Key_BraceLeft, 0xDB},
    {Qt::Key_Backslash, 0xDC},  {Qt::Key_Bar, 0xDC},        {Qt::Key_BracketRight, 0xDD}, {Qt::Key_BraceRight, 0xDD},
    {Qt::Key_Apostrophe, 0xDE}, {Qt::Key_QuoteDbl, 0xDE},
};

// Columns: Qt key with the keypad modifier, virtual-key code (the number keys by range).
constexpr KeyCode KEYPAD_CODES[] = {
    {Qt::Key_Asterisk, 0x6A}, {Qt::Key_Plus, 0x6B},  {Qt::Key_Minus, 0x6D},
    {Qt::Key_Period, 0x6E},   {Qt::Key_Comma, 0x6E}, {Qt::Key_Slash, 0x6F},
};

// KEY_DOWN follows the key while it is held; KEY_PRESSED is set by each press and cleared only by
// an ask, so it latches.
constexpr uint8_t KEY_DOWN = 1;
constexpr uint8_t KEY_PRESSED = 2;

}  // namespace

// The store sets both bits even when the key is already down, so every auto-repeated press latches
// pressed again.
void PressKey(KeyStateTable& table, uint8_t code) {
  table.keys[code].store(KEY_DOWN | KEY_PRESSED, std::memory_order_relaxed);
}

// Clearing only the down bit keeps an unasked press, so a key tapped between two asks still
// answers true once.
void ReleaseKey(KeyStateTable& table, uint8_t code) {
  table.keys[code].fetch_and(uint8_t(~KEY_DOWN), std::memory_order_relaxed);
}

// Like ReleaseKey for all 256 codes; pressed bits that have not been asked yet survive.
void ReleaseAllKeys(KeyStateTable& table) {
  for (auto& key : table.keys) key.fetch_and(uint8_t(~KEY_DOWN), std::memory_order_relaxed);
}

// fetch_and returns the byte as it was before the clear. Byte 2 (let go, not yet asked) answers
// true and leaves 0, so the next ask is false; byte 3 answers true and leaves 1, and keeps
// answering true while the key is held.
bool AskKey(KeyStateTable& table, uint8_t code) {
  return table.keys[code].fetch_and(uint8_t(~KEY_PRESSED), std::memory_order_relaxed) != 0;
}

// `user` must point to a KeyStateTable.
bool AskKeyState(void* user, uint8_t code) {
  return AskKey(*static_cast<KeyStateTable*>(user), code);
}

// The keypad flag is tried first: keypad digits give 0x60 plus the digit (Key_5 gives 0x65), and
// keypad keys in neither keypad case fall through to the ordinary mapping.
uint8_t VirtualKeyOf(int qtKey, bool keypad) {
  if (keypad) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return uint8_t(0x60 + (qtKey - Qt::Key_0));
    for (const KeyCode& entry : KEYPAD_CODES) {
      if (entry.qtKey == qtKey) return entry.code;
    }
  }
  // For these keys the code equals the Qt key value, so the narrowing cast loses nothing.
  if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) return uint8_t(qtKey);
  // F1 gives 0x70, F13 gives 0x7C and F24 gives 0x87.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return uint8_t(0x70 + (qtKey - Qt::Key_F1));
  for (const KeyCode& entry : KEY_CODES) {
    if (entry.qtKey == qtKey) return entry.code;
  }
  // 0 means no code; FeedKeyEvent drops such presses.
  return 0;
}

uint8_t VirtualKeyOf(const QKeyEvent& event) {
  return VirtualKeyOf(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
}

void FeedKeyEvent(KeyStateTable& table, const QKeyEvent& event) {
  const quint32 scanCode = event.nativeScanCode();
  // Scan code 0 means Qt supplied none, and codes of 1024 or more have no slot; in both cases the
  // release recomputes its code instead.
  const bool known = scanCode != 0 && scanCode < table.codeOfScanCode.size();
  if (event.type() == QEvent::KeyPress) {
    uint8_t code = VirtualKeyOf(event);
    if (code == 0) return;
    PressKey(table, code);
    if (known) table.codeOfScanCode[scanCode] = code;
  } else if (event.type() == QEvent::KeyRelease && !event.isAutoRepeat()) {
    // A remembered nonzero code wins over the event's current code. Auto-repeated releases never
    // get here, so a held key stays down.
    uint8_t code = known && table.codeOfScanCode[scanCode] ? table.codeOfScanCode[scanCode] : VirtualKeyOf(event);
    if (code != 0) ReleaseKey(table, code);
  }
}

}  // namespace bw
