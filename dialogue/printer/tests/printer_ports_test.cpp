#include "dialogue/printer/printer_ports.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "tests/support/test_files.h"

namespace dialogue {
namespace {

using test_support::readFile;

TEST(PrinterDestination, AFileIsCreatedAndAppendedTo) {
  char name[] = "/tmp/printer-test-XXXXXX";
  const int fd = ::mkstemp(name);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "old\n", 4), 4);
  ::close(fd);
  {
    auto port = printerDestination(name);
    ASSERT_EQ(port->open(), PrinterStatus::ok);
    EXPECT_EQ(port->write("new\r\n"), PrinterStatus::ok);
  }
  EXPECT_EQ(readFile(name), "old\nnew\r\n");
  std::remove(name);
}

TEST(PrinterDestination, WhatCannotBeOpenedIsUnavailable) {
  for (const char* path : {"/dev/no-such-printer", "/tmp", "/no/such/dir/file"}) {
    auto port = printerDestination(path);
    EXPECT_EQ(port->open(), PrinterStatus::unavailable) << path;
  }
  EXPECT_FALSE(std::ifstream("/dev/no-such-printer").good()) << "never created under /dev/";
}

TEST(PrinterDestination, AFullDiskIsOutOfPaper) {
  auto port = printerDestination("/dev/full");
  ASSERT_EQ(port->open(), PrinterStatus::ok);
  EXPECT_EQ(port->write("x"), PrinterStatus::outOfPaper);
}

TEST(PrinterDestination, ACommandReceivesTheBytes) {
  char name[] = "/tmp/printer-command-XXXXXX";
  const int fd = ::mkstemp(name);
  ASSERT_GE(fd, 0);
  ::close(fd);
  {
    auto port = printerDestination(std::string("|cat > ") + name);
    ASSERT_EQ(port->open(), PrinterStatus::ok);
    EXPECT_EQ(port->write("page\r\n"), PrinterStatus::ok);
  }  // closing waits for the command
  EXPECT_EQ(readFile(name), "page\r\n");
  std::remove(name);
}

TEST(PrinterDestination, ACommandThatHasGoneAwayIsADeviceFault) {
  auto port = printerDestination("|exec 0<&-; sleep 0");
  ASSERT_EQ(port->open(), PrinterStatus::ok);
  PrinterStatus status = PrinterStatus::ok;
  for (int i = 0; i < 200 && status == PrinterStatus::ok; ++i) {
    status = port->write(std::string(4096, 'x'));
    ::usleep(1000);
  }
  EXPECT_EQ(status, PrinterStatus::fault);
}

}  // namespace
}  // namespace dialogue
