# Run by `cmake --install`: puts the shipped Quorva.dat beside the programs
# unless one is there already, since that one holds the user's own
# extensions. Either way it is listed in the manifest, so that an uninstall
# knows where it is (and keeps it when the user changed it).
set(quorva_dir "${CMAKE_INSTALL_PREFIX}/${QUORVA_PROGRAM_DIR}")
set(quorva_existing "$ENV{DESTDIR}${quorva_dir}/Quorva.dat")
if(EXISTS "${quorva_existing}")
  message(STATUS "Keeping: ${quorva_existing}")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${quorva_existing}")
else()
  # Writable by its owner: the definition dialog saves into it.
  file(INSTALL "${QUORVA_SHIPPED_DAT}" DESTINATION "${quorva_dir}"
       PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()
