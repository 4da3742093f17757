# Whoever builds the package maintains it: the Maintainer is taken, in
# Debian's way, from DEBFULLNAME and DEBEMAIL when the package is made, and
# names the account that makes it otherwise. Sets quorva_maintainer.
if(DEFINED ENV{DEBEMAIL})
  set(quorva_maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
  execute_process(COMMAND id -un OUTPUT_VARIABLE quorva_user OUTPUT_STRIP_TRAILING_WHITESPACE)
  cmake_host_system_information(RESULT quorva_host QUERY FQDN)
  set(quorva_maintainer "${quorva_user} <${quorva_user}@${quorva_host}>")
endif()
