#pragma once
// Live play around the machine: pause and frame advance, fast-forward and rewind (held keys,
// polled), the ten state slots and their files, reset, screenshot and sound, and the status
// lines of the emulator window that show them.

namespace bw {

class MainFrame;

void AttachPlayCommands(MainFrame& frame);

/// With slot files on: writes the current slot beside the image; a failure is reported.
void WriteSlotFile(MainFrame& frame);
/// With slot files on and the current slot empty: reads it from its file. A file that is
/// foreign, damaged or another image's is refused with a message and changes nothing. False
/// when nothing was read.
bool ReadSlotFile(MainFrame& frame);
/// The current slot holds a state (in memory, or as a file when slot files are on).
bool SlotHasState(MainFrame& frame);
/// Opens the sound device when sound is wanted and a game may run, sets its volume and whether
/// the game's sound goes to it.
void ApplySoundOptions(MainFrame& frame);
/// Stores PLAY_SETTING and the screenshot folder.
void StorePlayOptions(MainFrame& frame);

}  // namespace bw
