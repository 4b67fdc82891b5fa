#pragma once
// What the key assignment dialog does to its copies of the three sets, apart from the widgets:
// assigning a key word to an item with the duplicate check, and choosing a wheel action so that
// the four modifier combinations keep the four actions between them.

#include <string>

#include "app/core/KeyAssignments.h"

namespace bw {

enum class KeyTarget : uint32_t { Editor = 1, Emulator = 2, Play = 3 };

/// The dialog's copies; nothing live changes before the next start.
struct KeyCopies {
  EditorKeys editor{};
  EmulatorKeys emulator{};
  WheelActions wheel{};
  PlayKeys play{};
};

/// An item holding a key word: the set and the index in it, -1 when none.
struct KeyOwner {
  KeyTarget target = KeyTarget::Editor;
  int32_t index = -1;
};

/// The item holding `word` (all 16 bits compared): the first editor key in index order, else the
/// first joypad key, else the first live-play key.
KeyOwner FindKeyOwner(const KeyCopies& copies, uint16_t word);

/// Gives `word` to item `index` of `target` unless another item holds it. Returns the owner that
/// refused it (index -1 when the word was stored).
KeyOwner AssignKeyWord(KeyCopies& copies, KeyTarget target, uint32_t index, uint16_t word);

/// The refusal's message, naming the owner's set and item.
std::string DuplicateKeyMessage(const KeyOwner& owner);

/// Gives `action` to the wheel modifier combination `modifier`; the combination that had it
/// (the first in table order) takes the modifier's former action.
void ChooseWheelAction(WheelActions& wheel, uint32_t modifier, uint32_t action);

}  // namespace bw
