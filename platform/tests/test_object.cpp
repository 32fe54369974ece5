// Loaded by the tests of SharedObject.
extern "C" int platform_test_answer() { return 42; }
extern "C" const void* platform_test_own_address() {
  return reinterpret_cast<const void*>(&platform_test_answer);
}
