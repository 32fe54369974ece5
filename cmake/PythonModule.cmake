# The Python module (python/): ANTENNA_PYTHON is on by default when the
# Python development files and pybind11 are found. It is built against the
# system's Python 3 (/usr/bin/python3, Debian's python3-dev), the Python
# the Debian package installs it for; -DPython3_EXECUTABLE=... chooses
# another. The module links the programs' static libraries, so they are
# built position independent then. Off with the sanitizers: an interpreter
# without their runtime cannot load it.
if(NOT DEFINED Python3_EXECUTABLE AND EXISTS /usr/bin/python3)
  set(Python3_EXECUTABLE /usr/bin/python3)
endif()
find_package(Python3 COMPONENTS Interpreter Development.Module QUIET)
if(Python3_FOUND)
  find_package(pybind11 CONFIG QUIET)
endif()
if(Python3_FOUND AND pybind11_FOUND AND NOT ANTENNA_SANITIZE)
  set(python_default ON)
else()
  set(python_default OFF)
endif()
option(ANTENNA_PYTHON "Build the Python module antenna_calculations" ${python_default})
if(ANTENNA_PYTHON)
  if(NOT Python3_FOUND OR NOT pybind11_FOUND)
    message(FATAL_ERROR "ANTENNA_PYTHON needs python3-dev and pybind11-dev")
  endif()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
