// A plain C++ program, for the benchmark of the programs' start
// (scripts/bench.sh): what every C++ program costs to start.
#include <iostream>

int main() {
  std::cout << "hello, world\n";
  return 0;
}
