# Run by `cmake --install`: writes a desktop entry whose Exec names the
# installed program by its absolute path, so the menu finds it even when
# ~/.local/bin is not on the session's PATH. Its variables bear a prefix:
# the install script it runs in compares component names such as "program".
set(quorva_program "${CMAKE_INSTALL_PREFIX}/${QUORVA_PROGRAM_DIR}/${QUORVA_PROGRAM}")

# The path is one quoted argument: inside the quotes \ " ` $ take a
# backslash, % is doubled for the field codes, and the value as a whole
# doubles its backslashes again.
set(quorva_exec_arg "${quorva_program}")
foreach(quorva_char "\\" "\"" "`" "$")
  string(REPLACE "${quorva_char}" "\\${quorva_char}" quorva_exec_arg "${quorva_exec_arg}")
endforeach()
string(REPLACE "%" "%%" quorva_exec_arg "${quorva_exec_arg}")
string(REPLACE "\\" "\\\\" quorva_exec_arg "${quorva_exec_arg}")

file(READ "${QUORVA_ENTRY_TEMPLATE}" quorva_entry)
string(REPLACE "@EXEC@" "\"${quorva_exec_arg}\"" quorva_entry "${quorva_entry}")
get_filename_component(quorva_entry_name "${QUORVA_ENTRY_TEMPLATE}" NAME_WLE)
file(WRITE "${QUORVA_STAGE_DIR}/${quorva_entry_name}" "${quorva_entry}")
file(INSTALL "${QUORVA_STAGE_DIR}/${quorva_entry_name}"
     DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications"
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
