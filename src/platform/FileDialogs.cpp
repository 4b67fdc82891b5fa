#include "platform/FileDialogs.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>

#include "app/core/ProgramName.h"
#include "platform/DialogPlacement.h"
#include "platform/Texts.h"
#include "platform/UiText.h"
#include "rom/Texts.h"

namespace bw {

namespace {

FileDialogHook& Hook() {
  static FileDialogHook hook;
  return hook;
}

// The save-as dialog refuses a read-only target itself, as the platform's dialog does.
class RomFileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

 protected:
  void accept() override {
    const QStringList files = selectedFiles();
    if (acceptMode() == QFileDialog::AcceptSave && !files.isEmpty()) {
      QFileInfo target(files.first());
      if (target.exists() && !target.isWritable()) {
        QMessageBox::warning(this, QString::fromUtf8(PROGRAM_NAME),
                             Text(platformtexts::READ_ONLY_TARGET).arg(target.fileName()));
        return;
      }
    }
    QFileDialog::accept();
  }
};

}  // namespace

void SetFileDialogHook(FileDialogHook hook) {
  Hook() = std::move(hook);
}

FileDialogResult RunFileDialog(QWidget* owner, const FileDialogRequest& request) {
  if (Hook()) return Hook()(request);
  RomFileDialog dialog(owner);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  const bool png = request.kind == FileDialogKind::ExportPng;
  const bool patchFile = request.kind == FileDialogKind::SavePatch || request.kind == FileDialogKind::OpenPatch;
  dialog.setDefaultSuffix(png ? QStringLiteral("png") : patchFile ? QStringLiteral("bps") : QStringLiteral("nes"));
  QStringList filters;
  if (png) {
    filters << Text(platformtexts::FILTER_PNG);
  } else if (request.kind == FileDialogKind::SavePatch) {
    filters << Text(platformtexts::FILTER_BPS) << Text(platformtexts::FILTER_IPS);
    // The suffix added to a bare name follows the chosen format.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters](const QString& filter) {
      dialog.setDefaultSuffix(filter == filters.last() ? QStringLiteral("ips") : QStringLiteral("bps"));
    });
  } else if (request.kind == FileDialogKind::OpenPatch) {
    filters << Text(platformtexts::FILTER_PATCHES) << Text(texts::FILTER_ALL);
  } else {
    filters << Text(texts::FILTER_INES);
    if (request.kind != FileDialogKind::SaveAs) filters << Text(texts::FILTER_ALL);
  }
  dialog.setNameFilters(filters);
  if (!request.initialFolder.empty()) dialog.setDirectory(QString::fromStdString(request.initialFolder));
  if (!request.initialFile.empty()) dialog.selectFile(QString::fromStdString(request.initialFile));
  if (png) dialog.setWindowTitle(Text(platformtexts::EXPORT_MAP_TITLE));
  if (request.kind == FileDialogKind::PatchOriginal) dialog.setWindowTitle(Text(platformtexts::PATCH_ORIGINAL_TITLE));
  if (request.kind == FileDialogKind::SavePatch) dialog.setWindowTitle(Text(platformtexts::PATCH_SAVE_TITLE));
  if (request.kind == FileDialogKind::OpenPatch) dialog.setWindowTitle(Text(platformtexts::PATCH_OPEN_TITLE));
  QCheckBox* whole = nullptr;
  if (request.kind == FileDialogKind::SaveAs || request.kind == FileDialogKind::SavePatch || png) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
  } else if (request.kind == FileDialogKind::Folder) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  if (request.kind == FileDialogKind::ImportChr) {
    dialog.setWindowTitle(Text(texts::CHR_IMPORT_TITLE));
    // The import's own control sits below the standard ones.
    whole = new QCheckBox(Text(texts::CHR_IMPORT_WHOLE), &dialog);
    whole->setObjectName(QStringLiteral("2052"));
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) grid->addWidget(whole, grid->rowCount(), 0, 1, -1);
  }
  dialog.adjustSize();
  CenterOverMaximizedFrame(dialog, owner);
  FileDialogResult result;
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return result;
  result.accepted = true;
  result.path = dialog.selectedFiles().first().toStdString();
  result.wholeChr = whole && whole->isChecked();
  return result;
}

}  // namespace bw
