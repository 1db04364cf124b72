# Installs the help component into a scratch prefix and checks that the
# page of every help context the program opens is there.
#   -DBUILD_DIR=<build tree> -DCONTEXTS=<numbers separated by ;>
set(prefix ${BUILD_DIR}/help-install-check)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --component help --prefix ${prefix}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "installing the help pages failed: ${result}")
endif()
foreach(context IN LISTS CONTEXTS)
  set(page ${prefix}/share/lexivane/help/${context}.html)
  if(NOT EXISTS ${page})
    message(FATAL_ERROR "missing help page ${page}")
  endif()
  file(READ ${page} text)
  if(NOT text MATCHES "<h1>")
    message(FATAL_ERROR "help page ${page} has no heading")
  endif()
endforeach()
file(REMOVE_RECURSE ${prefix})
