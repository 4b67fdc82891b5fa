#include "app/qt/MachineBinding.h"

#include "app/qt/ShellState.h"

namespace bw {

void AttachMachine(ShellState&) {}

}  // namespace bw
