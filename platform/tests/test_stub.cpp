// The library that test_needy.cpp needs.
extern "C" int platform_test_stub() { return 7; }
