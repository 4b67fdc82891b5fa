// The file side of the frame: open, save, save as, the save question, the reload question after
// an outside change, dropped files, the CHR import and the title.

#include <QAction>
#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "app/core/RecoveryFile.h"
#include "app/core/ShellSettings.h"
#include "app/core/Texts.h"
#include "app/qt/MainFrame.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "rom/AtomicFile.h"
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
  Workspace& ws = Ws();
  if (ws.rom.loaded) StopEmulation(mState.driver);
  // An in-place save that never finished left the file's old content in a backup.
  if (std::optional<std::string> backup = FindInterruptedSave(ws.rom.path)) {
    MessageRequest question{apptexts::INTERRUPTED_SAVE_QUESTION, MessageButtons::YesNo, MessageIcon::Question};
    if (ShowMessage(this, question) == MessageAnswer::Yes) {
      if (!RestoreInterruptedSave(ws.rom.path, *backup)) ShowMessage(this, Warning(apptexts::CANNOT_RESTORE_BACKUP));
    } else {
      DiscardInterruptedSave(*backup);
    }
  }
  RomFileResult result = OpenWorkspaceImage(ws, ws.rom.path);
  if (result.error != RomFileError::None) ShowMessage(this, Warning(RomFileErrorText(result.error)));
  if (result.ok) {
    if (mState.machine.decodePatterns) mState.machine.decodePatterns(ws.rom);
    ResetEditorState();
    RefreshAllViews();
    UpdateTitle();
    UpdateToolbarState();
    LogWrite(result.logLine);
  } else {
    ws.rom.path.clear();
    mObjectList->DeleteAllRows();
    mObjectView->ClearPicture();
    ResetEditorState();
    UpdateToolbarState();
    UpdateStatusLocation();
    UpdateTitle();
  }
  UpdateMenuState();
  return result.ok;
}

bool MainFrame::ConfirmSaveChanges() {
  RomImage& rom = Ws().rom;
  if (!rom.modified) return true;
  MessageRequest question{apptexts::SAVE_CHANGES_QUESTION, MessageButtons::YesNoCancel, MessageIcon::Information};
  switch (ShowMessage(this, question)) {
    case MessageAnswer::Yes:
      // A failed save stops whatever asked, so changes are never discarded unsaved.
      if (!SaveWorkspaceImage(Ws(), rom.path)) {
        ShowMessage(this, {apptexts::CANNOT_OVERWRITE, MessageButtons::Ok, MessageIcon::Warning});
        return false;
      }
      RemoveRecovery(rom.path);
      return true;
    case MessageAnswer::No:
      RemoveRecovery(rom.path);
      return true;
    default:
      return false;
  }
}

bool MainFrame::ChoosePath(FileDialogKind kind) {
  FileDialogRequest request{kind, {}};
  ReadSettingText(mState.store, MDIFRAME_FILEPATH, request.initialFolder);
  FileDialogResult chosen = RunFileDialog(this, request);
  if (!chosen.accepted) return false;
  WriteSettingText(mState.store, MDIFRAME_FILEPATH, FolderOf(chosen.path));
  Ws().rom.path = chosen.path;
  return true;
}

bool MainFrame::ChooseOpenPath() {
  return ChoosePath(FileDialogKind::Open);
}

bool MainFrame::ChooseSavePath() {
  return ChoosePath(FileDialogKind::SaveAs);
}

bool MainFrame::SaveCurrentRom() {
  RomImage& rom = Ws().rom;
  std::string before = rom.path;
  if (!SaveWorkspaceImage(Ws(), rom.path)) return false;
  RemoveRecovery(before);
  LogWrite(Format(texts::LOG_SAVED, rom.path.c_str()));
  ShowStatusMessage(apptexts::STATUS_SAVED);
  return true;
}

void MainFrame::UpdateTitle() {
  const RomImage& rom = Ws().rom;
  std::string title = rom.loaded ? Format(apptexts::FRAME_TITLE_WITH_IMAGE, rom.path.c_str(), apptexts::PROGRAM_NAME)
                                 : std::string(apptexts::PROGRAM_NAME);
  setWindowTitle(QString::fromStdString(title));
}

void MainFrame::CommandSave() {
  RomImage& rom = Ws().rom;
  if (mState.confirmOverwrite) {
    MessageRequest question{apptexts::OVERWRITE_QUESTION, MessageButtons::YesNo, MessageIcon::Question, true};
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
  // No initial folder, and MDIFRAME_FILEPATH and the image path are left alone.
  FileDialogResult chosen = RunFileDialog(this, {FileDialogKind::ImportChr, {}});
  if (!chosen.accepted) return;
  Workspace& ws = Ws();
  RomFileResult result = ImportChrRom(ws.rom, ws.undo, chosen.path, chosen.wholeChr);
  if (result.error != RomFileError::None) ShowMessage(this, Warning(RomFileErrorText(result.error)));
  if (!result.ok) return;
  if (!result.logLine.empty()) LogWrite(result.logLine);
  // The new CHR is a change of the image like any other: closing asks to save it.
  ws.rom.modified = true;
  UpdateTitle();
  ChrChanged();
}

void MainFrame::CheckOutsideChange() {
  RomImage& rom = Ws().rom;
  if (rom.askingReload || IsFileUnchanged(rom)) return;
  rom.askingReload = true;
  MessageRequest question{texts::RELOAD_QUESTION, MessageButtons::YesNo, MessageIcon::Question};
  if (ShowMessage(this, question) == MessageAnswer::Yes) {
    OpenRomFile();  // reloads without the save question: unsaved changes are lost, as asked
  } else {
    TakeFileTime(rom);  // the same change is not reported again
  }
  Ws().rom.askingReload = false;
}

bool MainFrame::OfferRecovery() {
  std::optional<Recovery> recovery = FindRecovery();
  if (!recovery) return false;
  MessageRequest question{Format(apptexts::RECOVERY_QUESTION, recovery->imagePath.c_str()), MessageButtons::YesNo,
                          MessageIcon::Question};
  if (ShowMessage(this, question) != MessageAnswer::Yes) {
    RemoveRecovery(recovery->imagePath);
    std::remove(recovery->file.c_str());
    return false;
  }
  Workspace& ws = Ws();
  if (ws.rom.loaded) StopEmulation(mState.driver);
  // The file stays until the image is saved or its edits are declined.
  if (!RestoreRecovery(ws, *recovery)) {
    ShowMessage(this, Warning(texts::FILE_FORMAT_ERROR));
    return false;
  }
  if (mState.machine.decodePatterns) mState.machine.decodePatterns(ws.rom);
  ResetEditorState();
  ws.rom.modified = true;  // the recovered edits are not in the file
  RefreshAllViews();
  UpdateTitle();
  UpdateToolbarState();
  UpdateMenuState();
  LogWrite(Format(apptexts::LOG_RECOVERED, ws.rom.path.c_str()));
  return true;
}

void MainFrame::EndBySignal() {
  if (mEndingBySignal) return;
  mEndingBySignal = true;
  const RomImage& rom = Ws().rom;
  if (rom.loaded && rom.modified) WriteRecoveryFile(rom);
  StopEmulation(mState.driver);
  close();
  QApplication::quit();
}

void MainFrame::OpenDroppedFiles(const QStringList& paths) {
  if (paths.isEmpty() || !ConfirmSaveChanges()) return;
  Ws().rom.path = paths.first().toStdString();  // further files are ignored
  OpenRomFile();
}

}  // namespace bw
