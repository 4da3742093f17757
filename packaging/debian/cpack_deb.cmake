# Read by cpack for each generator. The Debian package installs under /usr,
# staged through DESTDIR so that the menu entries name /usr/lib/... and not
# the staging folder, and holds every component.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_INSTALL_PREFIX /usr)
  set(CPACK_SET_DESTDIR ON)
  set(CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_QUORVA_DEB_PROJECTS}")
  include("${CMAKE_CURRENT_LIST_DIR}/maintainer.cmake")
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${quorva_maintainer}")
endif()
