#pragma once
// The file dialogs: open, save as, the CHR import with its check box 2052, the saving of a map
// picture as PNG, the choice of a folder (where screenshots go), and those of the patch commands
// (the unmodified original, the patch to save, the patch to apply).
// Tests install a hook that answers in place of the user.

#include <functional>
#include <string>
#include <utility>

class QWidget;

namespace bw {

enum class FileDialogKind { Open, SaveAs, ImportChr, ExportPng, Folder, PatchOriginal, SavePatch, OpenPatch };

struct FileDialogRequest {
  FileDialogRequest(FileDialogKind kind = FileDialogKind::Open, std::string initialFolder = {},
                    std::string initialFile = {})
      : kind(kind), initialFolder(std::move(initialFolder)), initialFile(std::move(initialFile)) {}
  FileDialogKind kind;
  std::string initialFolder;  // empty: the platform's choice
  std::string initialFile;    // preselected, when not empty
};

struct FileDialogResult {
  bool accepted = false;
  std::string path;
  bool wholeChr = false;  // the CHR import's check box 2052
};

using FileDialogHook = std::function<FileDialogResult(const FileDialogRequest&)>;

/// Replaces the dialogs by `hook` (empty: the real dialogs again).
void SetFileDialogHook(FileDialogHook hook);

/// Runs the dialog modally. Open and CHR import need an existing file; save as asks before it
/// overwrites a file and refuses a read-only one. The dialog is centred over a maximised owner.
FileDialogResult RunFileDialog(QWidget* owner, const FileDialogRequest& request);

}  // namespace bw
