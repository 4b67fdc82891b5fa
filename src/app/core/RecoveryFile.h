#pragma once
// Unsaved edits that a terminating signal interrupted: written to a recovery file in the state
// folder (named after the image), offered back at the next start, and removed once the image is
// saved or the user declines them.

#include <optional>
#include <string>

namespace bw {

struct RomImage;
struct Workspace;

/// What a recovery file holds.
struct Recovery {
  std::string file;       // the recovery file itself
  std::string imagePath;  // the image the edits belong to
  std::string bytes;      // the whole image as it would have been saved
};

/// Writes the loaded image to the recovery file of its path. False when there is nowhere to
/// write it.
bool WriteRecoveryFile(const RomImage& rom);

/// The newest readable recovery file, if any.
std::optional<Recovery> FindRecovery();

/// Removes the recovery file of the image at `imagePath` (saved, or the edits declined).
void RemoveRecovery(const std::string& imagePath);

/// Puts the recovered image into the workspace as an unsaved image of its path. False, with the
/// workspace as it was, when the bytes are no image.
bool RestoreRecovery(Workspace& ws, const Recovery& recovery);

}  // namespace bw
