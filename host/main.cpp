// The host program: the suite's stand-in that loads the module and offers its procedures.
#include "host/host_main.hpp"

int main(int argc, char** argv) {
  return qaru::host::hostMain(argc, argv);
}
