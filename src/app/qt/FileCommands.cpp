// The file side of the frame: open, save, save as, the save question, the reload question after
// an outside change, dropped files, the CHR import, the expansion and the title.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QSaveFile>
#include <QVBoxLayout>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "app/core/RecoveryFile.h"
#include "app/core/RoomMap.h"
#include "app/core/DialogFolder.h"
#include "app/core/ShellSettings.h"
#include "app/core/StatusText.h"
#include "app/core/Texts.h"
#include "app/qt/MainFrame.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "rom/AtomicFile.h"
#include "rom/Format.h"
#include "rom/Patches.h"
#include "rom/Texts.h"
#include "views/DialogControls.h"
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

// The map export's choices, kept for the run: marks (2060), grid (2061) and sprites (2062).
RoomMapOptions& MapExportChoices() {
  static RoomMapOptions options;
  return options;
}

bool AskMapOptions(QWidget* owner, RoomMapOptions& options) {
  QDialog dialog(owner);
  dialog.setWindowTitle(Text(apptexts::EXPORT_MAP_CAPTION));
  auto* layout = new QVBoxLayout(&dialog);
  auto* marks = Named(new QCheckBox(Text(apptexts::EXPORT_MAP_MARKS), &dialog), 2060);
  auto* grid = Named(new QCheckBox(Text(apptexts::EXPORT_MAP_GRID), &dialog), 2061);
  auto* sprites = Named(new QCheckBox(Text(apptexts::EXPORT_MAP_SPRITES), &dialog), 2062);
  marks->setChecked(options.marks);
  grid->setChecked(options.grid);
  sprites->setChecked(options.sprites);
  for (QCheckBox* box : {marks, grid, sprites}) layout->addWidget(box);
  QDialogButtonBox* buttons = MakeOkCancel(&dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  layout->addWidget(buttons);
  CentreOverMaximizedFrameOnShow(&dialog);
  if (dialog.exec() != QDialog::Accepted) return false;
  options = {marks->isChecked(), grid->isChecked(), sprites->isChecked()};
  return true;
}

// The expansion's question: what it does, then the PRG size (2221 64 KiB, 2222 128 KiB) and the
// header (2223 NES 2.0, 2224 iNES 1.0); the explanation is 2220.
bool AskExpandOptions(QWidget* owner, ExpandOptions& options) {
  QDialog dialog(owner);
  dialog.setWindowTitle(Text(apptexts::EXPAND_CAPTION));
  auto* layout = new QVBoxLayout(&dialog);
  auto* explanation = Named(new QLabel(Text(apptexts::EXPAND_EXPLANATION), &dialog), 2220);
  explanation->setWordWrap(true);
  explanation->setMinimumWidth(360);
  layout->addWidget(explanation);
  auto choice = [&dialog, layout](const char* title, int firstId, const char* first, const char* second,
                                  bool firstChosen) {
    auto* group = new QGroupBox(Text(title), &dialog);
    auto* row = new QHBoxLayout(group);
    auto* a = Named(new QRadioButton(Text(first), group), firstId);
    auto* b = Named(new QRadioButton(Text(second), group), firstId + 1);
    row->addWidget(a);
    row->addWidget(b);
    (firstChosen ? a : b)->setChecked(true);
    layout->addWidget(group);
    return a;
  };
  QRadioButton* small =
      choice(apptexts::EXPAND_PRG_SIZE, 2221, apptexts::EXPAND_PRG_64, apptexts::EXPAND_PRG_128, options.prgKib != 128);
  QRadioButton* nes2 = choice(apptexts::EXPAND_HEADER, 2223, apptexts::EXPAND_HEADER_NES2,
                              apptexts::EXPAND_HEADER_INES1, options.nes2Header);
  QDialogButtonBox* buttons = MakeOkCancel(&dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  layout->addWidget(buttons);
  CentreOverMaximizedFrameOnShow(&dialog);
  if (dialog.exec() != QDialog::Accepted) return false;
  options.prgKib = small->isChecked() ? 64 : 128;
  options.nes2Header = nes2->isChecked();
  return true;
}

}  // namespace

void MainFrame::CommandExportMap() {
  if (!HasImage() || !mState.nes) return;
  RoomMapOptions& options = MapExportChoices();
  if (!AskMapOptions(this, options)) return;
  FileDialogRequest request;
  request.kind = FileDialogKind::ExportPng;
  request.initialFolder = FolderOf(Ws().rom.path);
  const FileDialogResult chosen = RunFileDialog(this, request);
  if (chosen.accepted) ExportMap(chosen.path, options);
}

bool MainFrame::ExportMap(const std::string& path, const RoomMapOptions& options) {
  if (!HasImage() || !mState.nes) return false;
  RoomMap map = ComposeRoomMap(*mState.nes, Ws(), CURRENT_ROOM, options);
  ClearScreen(mState.nes->screen);
  QImage picture(reinterpret_cast<const uchar*>(map.surface.pixels.data()), map.surface.width, int(map.height),
                 map.surface.width * 4, QImage::Format_RGB32);
  // Written whole to a temporary file first, so that a failure never leaves half a picture.
  QSaveFile file(QString::fromStdString(path));
  const bool written = file.open(QIODevice::WriteOnly) &&
                       picture.convertToFormat(QImage::Format_RGB888).save(&file, "PNG") && file.commit();
  if (!written) {
    ShowMessage(this, Warning(Format(Tr(apptexts::EXPORT_MAP_FAILED), path.c_str()).c_str()));
    return false;
  }
  return true;
}

bool MainFrame::OpenRomFile() {
  const std::string path = Ws().rom.path;  // a copy: a good open replaces the image it lives in
  return OpenRomFile(path);
}

bool MainFrame::OpenRomFile(const std::string& path) {
  Workspace& ws = Ws();
  // An in-place save that never finished left the file's old content in a backup.
  if (std::optional<std::string> backup = FindInterruptedSave(path)) {
    MessageRequest question{apptexts::INTERRUPTED_SAVE_QUESTION, MessageButtons::YesNo, MessageIcon::Question};
    if (ShowMessage(this, question) == MessageAnswer::Yes) {
      if (!RestoreInterruptedSave(path, *backup)) ShowMessage(this, Warning(apptexts::CANNOT_RESTORE_BACKUP));
    } else {
      DiscardInterruptedSave(*backup);
    }
  }
  RomFileResult result = OpenWorkspaceImage(ws, path);
  if (!result.ok) {
    // The image on screen stays as it was, emulation included. The path goes to the log here,
    // the reason with the warning.
    LogEvent(Format(Tr(apptexts::LOG_OPEN_FAILED), path.c_str()));
    std::string message = RomFileMessage(result);
    ShowMessage(this, Warning(message.c_str()));
    UpdateMenuState();
    return false;
  }
  RememberFolder(ws.rom.path);
  ShowTakenImage(result.logLine);
  return true;
}

void MainFrame::ShowTakenImage(const std::string& logLine, bool modified) {
  StopEmulation(mState.driver);
  if (mState.machine.decodePatterns) mState.machine.decodePatterns(Ws().rom);
  ResetEditorState();
  if (modified) Ws().rom.modified = true;
  RefreshAllViews();
  UpdateTitle();
  UpdateToolbarState();
  UpdateMenuState();
  LogEvent(logLine);
}

bool MainFrame::ConfirmSaveChanges() {
  RomImage& rom = Ws().rom;
  if (!rom.modified) return true;
  MessageRequest question{apptexts::SAVE_CHANGES_QUESTION, MessageButtons::YesNoCancel, MessageIcon::Information};
  switch (ShowMessage(this, question)) {
    case MessageAnswer::Yes:
      // A failed save stops whatever asked, so changes are never discarded unsaved.
      if (rom.path.empty() && !ChooseSavePath()) return false;
      if (!SaveWorkspaceImage(Ws(), rom.path)) {
        LogEvent(Format(Tr(apptexts::LOG_SAVE_FAILED), rom.path.c_str()));
        ShowMessage(this, {apptexts::CANNOT_OVERWRITE, MessageButtons::Ok, MessageIcon::Warning});
        return false;
      }
      RemoveRecovery(rom.path);
      RememberFolder(rom.path);
      UpdateTitle();
      return true;
    case MessageAnswer::No:
      RemoveRecovery(rom.path);
      return true;
    default:
      return false;
  }
}

std::string MainFrame::DialogFolder() const {
  std::string remembered;
  ReadSettingText(mState.store, MDIFRAME_FILEPATH, remembered);
  return DialogStartFolder(remembered);
}

bool MainFrame::ChoosePath(FileDialogKind kind, std::string& path) {
  FileDialogRequest request{kind, {}};
  request.initialFolder = DialogFolder();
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
  std::string before = rom.path;
  if (!SaveWorkspaceImage(Ws(), rom.path)) {
    LogEvent(Format(Tr(apptexts::LOG_SAVE_FAILED), rom.path.c_str()));
    return false;
  }
  RemoveRecovery(before);
  RememberFolder(rom.path);
  LogEvent(Format(Tr(texts::LOG_SAVED), rom.path.c_str()));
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
  // An image made from a patch has no file yet: saving asks for one.
  if (rom.path.empty()) {
    CommandSaveAs();
    return;
  }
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

bool MainFrame::ChoosePatchOriginal(std::string& path) {
  FileDialogRequest request(FileDialogKind::PatchOriginal);
  ReadSettingText(mState.store, PATCH_ORIGINAL, request.initialFile);
  request.initialFolder = DialogStartFolder(request.initialFile.empty() ? DialogFolder() : FolderOf(request.initialFile));
  FileDialogResult chosen = RunFileDialog(this, request);
  if (!chosen.accepted) return false;
  WriteSettingText(mState.store, PATCH_ORIGINAL, chosen.path);
  path = chosen.path;
  return true;
}

void MainFrame::CommandCreatePatch() {
  std::string originalPath;
  if (!Ws().rom.loaded || !ChoosePatchOriginal(originalPath)) return;
  std::string original;
  if (!ReadWholeFile(originalPath, original)) {
    ShowMessage(this, Warning(PatchErrorText(PatchError::ReadFailed)));
    return;
  }
  FileDialogRequest request(FileDialogKind::SavePatch);
  request.initialFolder = DialogFolder();
  FileDialogResult chosen = RunFileDialog(this, request);
  if (!chosen.accepted) return;
  PatchError error = WritePatchFile(chosen.path, original, RomFileBytes(Ws().rom));
  if (error != PatchError::None) {
    ShowMessage(this, Warning(PatchErrorText(error)));
    return;
  }
  LogEvent(Format(Tr(apptexts::LOG_PATCH_SAVED), chosen.path.c_str()));
  ShowStatusMessage(apptexts::STATUS_SAVED);
}

void MainFrame::CommandApplyPatch() {
  std::string originalPath;
  if (!ConfirmSaveChanges() || !ChoosePatchOriginal(originalPath)) return;
  FileDialogRequest request(FileDialogKind::OpenPatch);
  request.initialFolder = DialogFolder();
  FileDialogResult chosen = RunFileDialog(this, request);
  if (!chosen.accepted) return;
  std::string patched;
  PatchError error = ApplyPatchFiles(originalPath, chosen.path, patched);
  if (error != PatchError::None) {
    ShowMessage(this, Warning(PatchErrorText(error)));
    return;
  }
  std::string name = Format(Tr(apptexts::PATCHED_IMAGE_NAME), originalPath.c_str(), chosen.path.c_str());
  RomFileResult result = OpenWorkspaceImageBytes(Ws(), patched, name);
  if (!result.ok) {
    // The patched bytes are no image the editor can open; the current image stays.
    ShowMessage(this, Warning(RomFileMessage(result).c_str()));
    return;
  }
  ShowTakenImage(result.logLine, /*modified=*/true);  // exists only in memory until saved
}

void MainFrame::CommandExpandRom() {
  Workspace& ws = Ws();
  if (!HasImage()) return;
  // An image that cannot be expanded says why before anything is asked.
  const ExpandResult check = CheckExpandable(ws.rom, mState.expansionLayout);
  if (!check.ok) {
    ShowMessage(this, Warning(check.message.c_str()));
    return;
  }
  ExpandOptions options;
  if (!AskExpandOptions(this, options)) return;
  const ExpandResult result = ExpandWorkspaceImage(ws, mState.expansionLayout, options);
  if (!result.ok) {
    ShowMessage(this, Warning(result.message.c_str()));
    return;
  }
  LogEvent(result.message);
  UpdateStatusLocation();
  UpdateTitle();
  UpdateToolbarState();
  UpdateMenuState();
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

bool MainFrame::OfferRecovery() {
  std::optional<Recovery> recovery = FindRecovery();
  if (!recovery) return false;
  MessageRequest question{Format(Tr(apptexts::RECOVERY_QUESTION), recovery->imagePath.c_str()), MessageButtons::YesNo,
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
  // The recovered edits are not in the file.
  ShowTakenImage(Format(Tr(apptexts::LOG_RECOVERED), ws.rom.path.c_str()), /*modified=*/true);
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
  OpenRomFile(paths.first().toStdString());  // further files are ignored
}

}  // namespace bw
