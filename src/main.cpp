// brickwright: the desktop editor.

#include "app/qt/Application.h"

int main(int argc, char** argv) {
  return bw::RunApplication(argc, argv);
}
