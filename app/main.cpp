#include "platform/loop/engine.h"

int main() {
  platform::Engine engine;
  engine.StepFrames(1);
  return 0;
}
