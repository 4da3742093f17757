# Run by `cmake --install`: puts the shipped Quorva.dat beside the programs
# unless one is there already, since that one holds the user's own
# extensions. Either way it is listed in the manifest, so that an uninstall
# knows where it is (and keeps it when the user changed it).
set(dir "${CMAKE_INSTALL_PREFIX}/${QUORVA_PROGRAM_DIR}")
set(existing "$ENV{DESTDIR}${dir}/Quorva.dat")
if(EXISTS "${existing}")
  message(STATUS "Keeping: ${existing}")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${existing}")
else()
  # Writable by its owner: the definition dialog saves into it.
  file(INSTALL "${QUORVA_SHIPPED_DAT}" DESTINATION "${dir}"
       PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()
