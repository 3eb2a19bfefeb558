#include <cstdio>

int main() {
  std::puts("Orsolan: the main window is not built yet; run 'make test' for the model's tests.");
  return 0;
}
