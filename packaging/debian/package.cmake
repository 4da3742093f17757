# The Debian package, made by `cpack -G DEB`: everything a system install
# under /usr needs, with the files Debian asks for beside the documents.
# Included by packaging/CMakeLists.txt before CPack.

set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries' packages, from dpkg-shlibdeps, and the opener of
# files. The Japanese faces the windows were laid out for are recommended:
# without them the text still shows, in another face.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic, fonts-motoya-l-maruberi")
set(CPACK_PACKAGE_DESCRIPTION
    "A file browser with a Japanese user interface, and its help viewer.
It lists the files of a folder 22 rows at a time, filtered by kind: all
files, text, pictures, sound, development-tool files, or one of eight
extensions of your own, each shown in its own colour. It previews the
highlighted picture or text file and opens files with the desktop's usual
application.")

# The package's own record: its licence in Debian's machine-readable form,
# and its changelog, which names the Maintainer and so is written when the
# package is made (debian/cpack_deb.cmake). A plain `cmake --install` leaves
# them out.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${doc_dir}
        COMPONENT debian EXCLUDE_FROM_ALL)
install(CODE "set(QUORVA_PACKAGE_VERSION \"${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}\")
set(QUORVA_DOC_DIR \"${doc_dir}\")
set(QUORVA_STAGE_DIR \"${CMAKE_CURRENT_BINARY_DIR}\")
include(\"${CMAKE_CURRENT_LIST_DIR}/install_changelog.cmake\")"
        COMPONENT debian EXCLUDE_FROM_ALL)
set(CPACK_QUORVA_DEB_PROJECTS)
foreach(component IN ITEMS program desktop doc debian)
  list(APPEND CPACK_QUORVA_DEB_PROJECTS ${CMAKE_BINARY_DIR} ${PROJECT_NAME} ${component} /)
endforeach()
