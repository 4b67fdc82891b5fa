#pragma once
// Opening the edit dialog of the selected object: MAPCOMEDITDLG in terrain mode,
// BADGUYSCOMEDITDLG in enemy mode.

class QWidget;

namespace bw {

struct NesMachine;
struct Workspace;

/// Runs the current mode's edit dialog on the selected object of the current room, modal over
/// `owner`. Nothing opens without a loaded image or when the selected object cannot be read.
/// Answers whether the dialog was confirmed.
bool RunObjectEditDialog(Workspace& ws, NesMachine* machine, QWidget* owner);

}  // namespace bw
