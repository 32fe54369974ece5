// Loaded by the tests of SharedObject: an object that needs a library
// (test_stub.cpp, named for the loader by a name no file holds).
extern "C" int platform_test_stub();
extern "C" int platform_test_needy() { return platform_test_stub(); }
