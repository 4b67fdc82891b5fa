/*
 * Runs Qt's widget-based QFileDialog set up for the requested kind, or calls the installed hook
 * instead when one is set. Saving goes through a subclass that refuses an existing read-only
 * target before the base accept runs. The CHR import adds a check box to the dialog's grid layout
 * and returns the box's state with the chosen path.
 */
#include "platform/FileDialogs.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>

#include "app/core/ProgramName.h"
#include "platform/DialogPlacement.h"
#include "platform/Texts.h"
#include "rom/Texts.h"

namespace bw {

namespace {

// An empty std::function here means that the real dialogs are used.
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
                             QString::fromUtf8(platformtexts::READ_ONLY_TARGET).arg(target.fileName()));
        // Returning without the base accept keeps the dialog open for another choice.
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
  // The CHR import's check box is placed through the layout of Qt's own widget dialog.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setDefaultSuffix(QStringLiteral("nes"));
  QStringList filters{QString::fromUtf8(texts::FILTER_INES)};
  // Save as offers only the iNES filter, while the other kinds also get the all-files filter.
  if (request.kind != FileDialogKind::SaveAs) filters << QString::fromUtf8(texts::FILTER_ALL);
  dialog.setNameFilters(filters);
  if (!request.initialFolder.empty()) dialog.setDirectory(QString::fromStdString(request.initialFolder));
  QCheckBox* whole = nullptr;
  if (request.kind == FileDialogKind::SaveAs) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  if (request.kind == FileDialogKind::ImportChr) {
    dialog.setWindowTitle(QString::fromUtf8(texts::CHR_IMPORT_TITLE));
    // The import's own control sits below the standard ones.
    whole = new QCheckBox(QString::fromUtf8(texts::CHR_IMPORT_WHOLE), &dialog);
    whole->setObjectName(QStringLiteral("2052"));
    // rowCount() puts the box on a new row below the existing ones, and the span of -1 stretches
    // it to the last column. Without a grid layout the box stays a child of the dialog but is not
    // laid out.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) grid->addWidget(whole, grid->rowCount(), 0, 1, -1);
  }
  dialog.adjustSize();
  CenterOverMaximizedFrame(dialog, owner);
  FileDialogResult result;
  // Cancelling, or accepting with nothing selected, returns the default result with accepted
  // false.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return result;
  result.accepted = true;
  result.path = dialog.selectedFiles().first().toStdString();
  // For every other kind `whole` is null, so the result is false.
  result.wholeChr = whole && whole->isChecked();
  return result;
}

}  // namespace bw
