# The Debian package: `cpack -G DEB` in the build directory. The shared
# libraries the programs link are found by dpkg-shlibdeps; what they use
# without linking it (fonts, for example) is added with
#   set_property(GLOBAL APPEND PROPERTY ANTENNA_RUNTIME_DEPENDS "package")
# anywhere before this file is included.
set_property(GLOBAL APPEND PROPERTY ANTENNA_RUNTIME_DEPENDS fonts-dejavu-core)
get_property(runtime_depends GLOBAL PROPERTY ANTENNA_RUNTIME_DEPENDS)
list(REMOVE_DUPLICATES runtime_depends)
list(JOIN runtime_depends ", " runtime_depends)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME antenna-calculations)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Antenna calculations maintainers <antenna@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching programs for antenna calculations (REFL, RECT)")
# The synopsis is the summary above; CPack puts it first.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Two interactive console programs from a teaching library of antenna
calculations: refl computes the directional properties of a parabolic
reflector antenna excited in phase and axisymmetrically, rect the
radiation pattern of a flat rectangular aperture with a quadratic phase
error. The program antenna shows the library's table of contents and
starts either of them. Without a terminal they run as a scripted console.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${runtime_depends}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org/antenna-calculations")
set(CPACK_STRIP_FILES ON)
# Files and directories as Debian wants them (root-owned, 0755 directories).
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The prefix the programs were built for (/usr by default): the module's
# directory is compiled into them.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})

# With the Python module the same run makes a second package,
# python3-antenna-calculations, for the system's Python 3.
if(ANTENNA_PYTHON)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL programs python)
  set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME antenna-calculations)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-antenna-calculations)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  string(REGEX MATCH "^[0-9]+\\.[0-9]+" python_version "${Python3_VERSION}")
  math(EXPR python_next "${Python3_VERSION_MINOR} + 1")
  # Its PNG and PDF plots are drawn by the programs' package's module, of
  # the same build.
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
      "python3 (>= ${python_version}~), python3 (<< ${Python3_VERSION_MAJOR}.${python_next}), antenna-calculations (= ${PROJECT_VERSION}), ${runtime_depends}")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_RECOMMENDS python3-numpy)
  # The module byte-compiled when installed, its byte code removed with it.
  set(CPACK_DEBIAN_PYTHON_PACKAGE_CONTROL_EXTRA
      ${PROJECT_SOURCE_DIR}/python/debian/postinst ${PROJECT_SOURCE_DIR}/python/debian/prerm)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
  # Each package's synopsis is the first line of its own description.
  set(CPACK_DEBIAN_PROGRAMS_DESCRIPTION
      "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}\n${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
  set(CPACK_DEBIAN_PYTHON_DESCRIPTION
      "Python module for the antenna calculations of REFL and RECT
The module antenna_calculations runs the computations of refl and rect
from Python: one run or a sweep on every core, the figures of compute
mode's JSON objects as attributes, tables as NumPy arrays, the programs'
patterns at any angle, the accurate companion and the plots.")
  unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
endif()
include(CPack)
