#pragma once
// What the editor views share with the shell for the whole run: the settings store, the
// workspace (image, room tables, editor state, undo), the emulated machine the views draw with
// and the object view's switches. The shell's own state builds on it, so the views never see
// the shell.

#include <memory>

#include "app/core/SettingsStore.h"
#include "app/core/ShellSettings.h"
#include "emu/NesMachine.h"
#include "rom/Workspace.h"

namespace bw {

struct EditorSession {
  SettingsStore store;
  std::unique_ptr<Workspace> ws = std::make_unique<Workspace>();
  // The one emulated machine, made by the shell. Everything that runs it lives in the shell's
  // state, which is torn down first, so the machine outlives its drivers.
  std::unique_ptr<NesMachine> nes;
  ObjectViewOptions objectView;
};

}  // namespace bw
