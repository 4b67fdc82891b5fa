// The file side of the frame: open, save, save as, the save question, the reload question after
// an outside change, dropped files, the CHR import and the title.

#include <QAction>
#include <filesystem>

#include "app/core/DialogFolder.h"
#include "app/core/ShellSettings.h"
#include "app/core/StatusText.h"
#include "app/core/Texts.h"
#include "app/qt/MainFrame.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "rom/Format.h"
#include "rom/Texts.h"
#include "views/ObjectListWindow.h"
#include "views/ObjectViewWindow.h"

namespace bw {

namespace {

MessageRequest Warning(const char* text) {
  return {text, MessageButtons::Ok, MessageIcon::Warning};
}

// The folder part of a chosen path, with its trailing separator.
std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

bool MainFrame::OpenRomFile() {
  const std::string path = Ws().rom.path;  // a copy: a good open replaces the image it lives in
  return OpenRomFile(path);
}

bool MainFrame::OpenRomFile(const std::string& path) {
  Workspace& ws = Ws();
  RomFileResult result = OpenWorkspaceImage(ws, path);
  if (!result.ok) {
    // The image on screen stays as it was, emulation included. The path goes to the log here,
    // the reason with the warning.
    LogEvent(Format(apptexts::LOG_OPEN_FAILED, path.c_str()));
    std::string message = RomFileMessage(result);
    ShowMessage(this, Warning(message.c_str()));
    UpdateMenuState();
    return false;
  }
  StopEmulation(mState.driver);
  if (mState.machine.decodePatterns) mState.machine.decodePatterns(ws.rom);
  RememberFolder(ws.rom.path);
  ResetEditorState();
  RefreshAllViews();
  UpdateTitle();
  UpdateToolbarState();
  LogEvent(result.logLine);
  UpdateMenuState();
  return true;
}

bool MainFrame::ConfirmSaveChanges() {
  RomImage& rom = Ws().rom;
  if (!rom.modified) return true;
  MessageRequest question{apptexts::SAVE_CHANGES_QUESTION, MessageButtons::YesNoCancel, MessageIcon::Information};
  switch (ShowMessage(this, question)) {
    case MessageAnswer::Yes:
      // A failed save stops whatever asked, so changes are never discarded unsaved.
      if (!SaveWorkspaceImage(Ws(), rom.path)) {
        LogEvent(Format(apptexts::LOG_SAVE_FAILED, rom.path.c_str()));
        ShowMessage(this, {apptexts::CANNOT_OVERWRITE, MessageButtons::Ok, MessageIcon::Warning});
        return false;
      }
      RememberFolder(rom.path);
      UpdateTitle();
      return true;
    case MessageAnswer::No:
      return true;
    default:
      return false;
  }
}

bool MainFrame::ChoosePath(FileDialogKind kind, std::string& path) {
  FileDialogRequest request{kind, {}};
  std::string remembered;
  ReadSettingText(mState.store, MDIFRAME_FILEPATH, remembered);
  request.initialFolder = DialogStartFolder(remembered);
  FileDialogResult chosen = RunFileDialog(this, request);
  if (!chosen.accepted) return false;
  path = chosen.path;
  return true;
}

bool MainFrame::ChooseOpenPath(std::string& path) {
  return ChoosePath(FileDialogKind::Open, path);
}

bool MainFrame::ChooseSavePath() {
  return ChoosePath(FileDialogKind::SaveAs, Ws().rom.path);
}

void MainFrame::RememberFolder(const std::string& path) {
  // Only a folder that held a good open or save becomes the dialogs' next start.
  WriteSettingText(mState.store, MDIFRAME_FILEPATH, FolderOf(path));
}

bool MainFrame::SaveCurrentRom() {
  RomImage& rom = Ws().rom;
  if (!SaveWorkspaceImage(Ws(), rom.path)) {
    LogEvent(Format(apptexts::LOG_SAVE_FAILED, rom.path.c_str()));
    return false;
  }
  RememberFolder(rom.path);
  LogEvent(Format(texts::LOG_SAVED, rom.path.c_str()));
  ShowStatusMessage(apptexts::STATUS_SAVED);
  return true;
}

void MainFrame::UpdateTitle() {
  // The one place the title is made; it follows the image and its modified state.
  const QString title = QString::fromStdString(FrameTitle(Ws().rom));
  if (windowTitle() != title) setWindowTitle(title);
}

void MainFrame::CommandSave() {
  RomImage& rom = Ws().rom;
  if (mState.confirmOverwrite) {
    // Enter saves: the user just asked to save.
    MessageRequest question{apptexts::OVERWRITE_QUESTION, MessageButtons::YesNo, MessageIcon::Question};
    if (ShowMessage(this, question) != MessageAnswer::Yes) return;
  }
  for (;;) {
    if (!rom.path.empty() && SaveCurrentRom()) break;
    ShowMessage(this, Warning(apptexts::CANNOT_OVERWRITE));
    if (!ChooseSavePath()) break;
  }
  UpdateTitle();
}

void MainFrame::CommandSaveAs() {
  if (!ChooseSavePath()) return;
  // The chosen path stays the image path even when the save fails.
  if (SaveCurrentRom())
    UpdateTitle();
  else
    ShowMessage(this, Warning(apptexts::CANNOT_SAVE));
}

void MainFrame::CommandImportChr() {
  // No remembered folder, and MDIFRAME_FILEPATH and the image path are left alone.
  FileDialogResult chosen = RunFileDialog(this, {FileDialogKind::ImportChr, DialogStartFolder({})});
  if (!chosen.accepted) return;
  Workspace& ws = Ws();
  RomFileResult result = ImportChrRom(ws.rom, ws.undo, chosen.path, chosen.wholeChr);
  if (result.error != RomFileError::None) {
    std::string message = RomFileMessage(result);
    ShowMessage(this, Warning(message.c_str()));
  }
  if (!result.ok) return;
  if (!result.logLine.empty()) LogEvent(result.logLine);
  // The new CHR is a change of the image like any other: closing asks to save it.
  ws.rom.modified = true;
  UpdateTitle();
  ChrChanged();
}

void MainFrame::CheckOutsideChange() {
  RomImage& rom = Ws().rom;
  if (rom.askingReload || IsFileUnchanged(rom)) return;
  rom.askingReload = true;
  // Enter reloads unless that would throw away unsaved changes.
  MessageRequest question{texts::RELOAD_QUESTION, MessageButtons::YesNo, MessageIcon::Question, rom.modified};
  if (ShowMessage(this, question) == MessageAnswer::Yes) {
    OpenRomFile();  // reloads without the save question: unsaved changes are lost, as asked
  } else {
    TakeFileTime(rom);  // the same change is not reported again
  }
  Ws().rom.askingReload = false;
}

void MainFrame::OpenDroppedFiles(const QStringList& paths) {
  if (paths.isEmpty() || !ConfirmSaveChanges()) return;
  OpenRomFile(paths.first().toStdString());  // further files are ignored
}

}  // namespace bw
