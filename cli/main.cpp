#include <iostream>
#include <string>
#include <vector>

#include "Driver.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return bw::cli::RunCli(args, std::cout, std::cerr);
}
