# Run by `cpack -G DEB` while it installs: writes the package's changelog
# with its Maintainer, compressed as Debian wants it.
include("${CMAKE_CURRENT_LIST_DIR}/maintainer.cmake")
set(quorva_changelog "${QUORVA_STAGE_DIR}/changelog.Debian")
configure_file("${CMAKE_CURRENT_LIST_DIR}/changelog.in" "${quorva_changelog}" @ONLY)
execute_process(COMMAND gzip -9nf "${quorva_changelog}" RESULT_VARIABLE quorva_gzip_failed)
if(quorva_gzip_failed)
  message(FATAL_ERROR "${quorva_changelog}: gzip failed")
endif()
file(INSTALL "${quorva_changelog}.gz" DESTINATION "${CMAKE_INSTALL_PREFIX}/${QUORVA_DOC_DIR}"
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
