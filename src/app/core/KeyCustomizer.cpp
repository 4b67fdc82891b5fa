/*
 * Edits the dialog's copies of the key sets. A key word is given to an item only after a search of
 * all three sets finds no other item holding it, and the refusing owner can be turned into a
 * message. Wheel choices swap rather than duplicate, so modifier combinations that start with
 * distinct actions keep them distinct.
 */
#include "app/core/KeyCustomizer.h"

#include "app/core/Texts.h"
#include "rom/Format.h"

namespace bw {

KeyOwner FindKeyOwner(const KeyCopies& copies, uint16_t word) {
  for (uint32_t i = 0; i < EDITOR_KEY_COUNT; ++i) {
    // The search order decides which owner is reported when a word appears twice: editor before
    // joypad before live play.
    if (copies.editor[i] == word) return {KeyTarget::Editor, int32_t(i)};
  }
  for (uint32_t i = 0; i < EMULATOR_KEY_COUNT; ++i) {
    // Joypad words are stored without modifiers, so only a word without modifier bits can match
    // one.
    if (copies.emulator[i] == word) return {KeyTarget::Emulator, int32_t(i)};
  }
  for (uint32_t i = 0; i < PLAY_KEY_COUNT; ++i) {
    if (copies.play[i] == word) return {KeyTarget::Play, int32_t(i)};
  }
  return {};
}

KeyOwner AssignKeyWord(KeyCopies& copies, KeyTarget target, uint32_t index, uint16_t word) {
  const uint32_t count = target == KeyTarget::Editor     ? EDITOR_KEY_COUNT
                         : target == KeyTarget::Emulator ? EMULATOR_KEY_COUNT
                                                         : PLAY_KEY_COUNT;
  // An index past its set stores nothing, yet reports no owner, the same as success.
  if (index >= count) return {};
  KeyOwner owner = FindKeyOwner(copies, word);
  // A word already held by the same item passes, so assigning an item its current key just
  // rewrites it.
  if (owner.index >= 0 && !(owner.target == target && uint32_t(owner.index) == index)) return owner;
  if (target == KeyTarget::Editor)
    copies.editor[index] = word;
  else if (target == KeyTarget::Play)
    copies.play[index] = word;
  else
    copies.emulator[index] = uint16_t(word & KEY_CODE_MASK);
  return {};
}

std::string DuplicateKeyMessage(const KeyOwner& owner) {
  if (owner.index < 0) return {};
  const bool editor = owner.target == KeyTarget::Editor;
  const char* category = editor ? Tr(apptexts::KEY_TARGET_NAMES[0]) : Tr(apptexts::KEY_TARGET_NAMES[1]);
  const char* name = editor ? Tr(apptexts::EDITOR_KEY_NAMES[owner.index]) : Tr(apptexts::EMULATOR_KEY_NAMES[owner.index]);
  // Live-play owners replace both the category and the name chosen above.
  if (owner.target == KeyTarget::Play) {
    category = Tr(apptexts::PLAY_KEY_TARGET_NAME);
    name = Tr(apptexts::PLAY_KEY_NAMES[owner.index]);
  }
  return Format(Tr(apptexts::KEY_DUPLICATE), category, name);
}

void ChooseWheelAction(WheelActions& wheel, uint32_t modifier, uint32_t action) {
  // An unknown modifier changes nothing; the action number itself is not checked.
  if (modifier >= WHEEL_MODIFIER_COUNT) return;
  for (uint32_t other = 0; other < WHEEL_MODIFIER_COUNT; ++other) {
    if (other != modifier && wheel[other] == action) {
      // The combination that had the action takes the old one: with 2, 1, 0, 3, giving action 1 to
      // modifier 0 makes 1, 2, 0, 3.
      wheel[other] = wheel[modifier];
      break;
    }
  }
  wheel[modifier] = action;
}

}  // namespace bw
