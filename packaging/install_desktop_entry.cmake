# Run by `cmake --install`: writes a desktop entry whose Exec names the
# installed program by its absolute path, so the menu finds it even when
# ~/.local/bin is not on the session's PATH.
set(program "${CMAKE_INSTALL_PREFIX}/${QUORVA_PROGRAM_DIR}/${QUORVA_PROGRAM}")

# The path is one quoted argument: inside the quotes \ " ` $ take a
# backslash, % is doubled for the field codes, and the value as a whole
# doubles its backslashes again.
set(arg "${program}")
foreach(c "\\" "\"" "`" "$")
  string(REPLACE "${c}" "\\${c}" arg "${arg}")
endforeach()
string(REPLACE "%" "%%" arg "${arg}")
string(REPLACE "\\" "\\\\" arg "${arg}")

file(READ "${QUORVA_ENTRY_TEMPLATE}" entry)
string(REPLACE "@EXEC@" "\"${arg}\"" entry "${entry}")
get_filename_component(name "${QUORVA_ENTRY_TEMPLATE}" NAME_WLE)
file(WRITE "${QUORVA_STAGE_DIR}/${name}" "${entry}")
file(INSTALL "${QUORVA_STAGE_DIR}/${name}"
     DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications"
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
